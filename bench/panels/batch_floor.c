/* The floor of tintwright-convert's batch: a plain loop over the same lines (standard input to
 * standard output, plain or with --json) that does the same work and nothing more. It splits a
 * line at its tabs, reads the numbers with strtof, hands the panel's values over to the RGB
 * texts as a Translate does and reads those back, works out the other six panels with the same
 * formulas, and writes each single with a small fixed-point formatter of its own (no printf).
 * It is a yardstick, not a second implementation: its texts round the single's binary value to
 * three places, not its seven-digit decimal, it checks no range, and it knows only the lines it
 * is timed on (a line it cannot read is answered "error"): of the css lines, rgb() and hex. */

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kBlock = 64 * 1024, kLongestLine = 4096, kMostFields = 5 };

static char output[kBlock + 4 * kLongestLine];
static size_t written;
static int json;

static void Flush(void) {
    size_t done = 0;
    while (done < written) {
        const ssize_t put = write(STDOUT_FILENO, output + done, written - done);
        if (put <= 0) exit(1);
        done += (size_t)put;
    }
    written = 0;
}

static void Put(const char* text, size_t length) {
    memcpy(output + written, text, length);
    written += length;
}

static void PutText(const char* text) { Put(text, strlen(text)); }

/* Three places, halves away from zero, the zeros after the first decimal dropped: "0.502". */
static void PutSingle(float value) {
    const double scaled = fabs((double)value) * 1000.0 + 0.5;
    unsigned long long thousandths = scaled < 1e18 ? (unsigned long long)scaled : 0;
    char digits[24];
    int n = 0;
    if (value < 0.0f && thousandths != 0) output[written++] = '-';
    const unsigned fraction = (unsigned)(thousandths % 1000);
    thousandths /= 1000;
    do {
        digits[n++] = (char)('0' + thousandths % 10);
        thousandths /= 10;
    } while (thousandths != 0);
    while (n > 0) output[written++] = digits[--n];
    output[written++] = '.';
    output[written++] = (char)('0' + fraction / 100);
    if (fraction % 100 != 0) {
        output[written++] = (char)('0' + fraction / 10 % 10);
        if (fraction % 10 != 0) output[written++] = (char)('0' + fraction % 10);
    }
}

static void PutHexByte(float unit) {
    static const char kHex[] = "0123456789ABCDEF";
    const double scaled = (double)unit * 255.0;
    const long byte = scaled <= 0.0 ? 0 : scaled >= 255.0 ? 255 : lrint(scaled);
    output[written++] = kHex[byte / 16];
    output[written++] = kHex[byte % 16];
}

/* One panel's line ("CMY\t0.2\t0.4\t0.6\n") or member ("\"CMY\": [\"0.2\", ...]"). */
static void PanelStart(const char* label, int first) {
    if (!json) {
        PutText(label);
        return;
    }
    PutText(first ? "{\"" : ", \"");
    PutText(label);
    PutText("\": [");
}
static void PanelValue(int first) {
    if (json)
        PutText(first ? "\"" : ", \"");
    else
        output[written++] = '\t';
}
static void PanelValueEnd(void) {
    if (json) output[written++] = '"';
}
static void PanelEnd(void) {
    if (json)
        output[written++] = ']';
    else
        output[written++] = '\n';
}
static void PutPanel(const char* label, const float* values, int count, int first) {
    PanelStart(label, first);
    for (int i = 0; i < count; ++i) {
        PanelValue(i == 0);
        PutSingle(values[i]);
        PanelValueEnd();
    }
    PanelEnd();
}

/* The RGB texts as the hand-over writes them, read back as the refresh reads them. */
static void HandOver(const float rgb[3], char texts[3][32], float read[3]) {
    const size_t mark = written;
    for (int i = 0; i < 3; ++i) {
        const size_t start = written;
        PutSingle(rgb[i]);
        memcpy(texts[i], output + start, written - start);
        texts[i][written - start] = '\0';
        read[i] = strtof(texts[i], NULL);
    }
    written = mark;
}

static void HsvToRgb(float h, float s, float v, float rgb[3]) {
    if (s == 0.0f && h == -1.0f) {
        rgb[0] = rgb[1] = rgb[2] = v;
        return;
    }
    if (h >= 360.0f) h = (float)((double)h - 360.0);
    const double quotient = (double)h / 60.0;
    if (!(quotient > -1.0 && quotient < 6.0)) {
        rgb[0] = rgb[1] = rgb[2] = 0.0f;
        return;
    }
    const int sector = (int)quotient;
    const float f = (float)((double)(float)quotient - sector);
    const float p = (float)((double)v * (1.0 - (double)s));
    const float q = (float)((double)v * (1.0 - (double)s * (double)f));
    const float t = (float)((double)v * (1.0 - (double)s * (1.0 - (double)f)));
    const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    memcpy(rgb, table[sector], sizeof table[0]);
}

static void YiqToRgb(const float yiq[3], float rgb[3]) {
    const double y = yiq[0], i = yiq[1], q = yiq[2];
    rgb[0] = (float)(((double)0.9548491f * i + (double)1.003089f * y) + (double)0.6178597f * q);
    rgb[1] = (float)(((double)-0.2707062f * i + (double)0.996776f * y) + (double)-0.6447883f * q);
    rgb[2] = (float)(((double)-1.110485f * i + (double)1.008498f * y) + (double)1.699568f * q);
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

/* The two CSS forms it is timed on, "#rrggbb" and rgb() with three numbers between blanks or
 * commas, to RGB; 0 for any other text. */
static int CssToRgb(const char* text, float rgb[3]) {
    if (text[0] == '#') {
        if (strlen(text) != 7) return 0;
        for (int i = 0; i < 3; ++i) {
            const int byte = HexDigit(text[1 + 2 * i]) * 16 + HexDigit(text[2 + 2 * i]);
            rgb[i] = (float)((double)byte / 255.0);
        }
        return 1;
    }
    if (strncmp(text, "rgb(", 4) != 0) return 0;
    const char* at = text + 4;
    for (int i = 0; i < 3; ++i) {
        char* end;
        const float value = strtof(at, &end);
        if (end == at) return 0;
        rgb[i] = (float)((double)value / 255.0);
        for (at = end; *at == ' ' || *at == ',';) ++at;
    }
    return *at == ')';
}

/* The typed panel's values to RGB; 0 for a line this floor does not read. */
static int ToRgb(char** fields, int count, float rgb[3]) {
    const char* panel = fields[0];
    float v[4] = {0};
    for (int i = 1; i < count && i <= 4; ++i) v[i - 1] = strtof(fields[i], NULL);
    if (strcmp(panel, "rgb") == 0 && count == 4) {
        memcpy(rgb, v, 3 * sizeof v[0]);
    } else if (strcmp(panel, "hsv") == 0 && count == 4) {
        HsvToRgb(v[0], v[1], v[2], rgb);
    } else if ((strcmp(panel, "cmy") == 0 && count == 4) ||
               (strcmp(panel, "cmyk") == 0 && count == 5)) {
        if (count == 5) {
            /* CMYK hands its sums to the CMY texts, and CMY's Translate reads them back. */
            float sums[3] = {(float)((double)v[0] + v[3]), (float)((double)v[1] + v[3]),
                             (float)((double)v[2] + v[3])};
            char texts[3][32];
            HandOver(sums, texts, v);
        }
        for (int i = 0; i < 3; ++i) rgb[i] = (float)(1.0 - (double)v[i]);
    } else if (strcmp(panel, "yiq") == 0 && count == 4) {
        YiqToRgb(v, rgb);
    } else if (strcmp(panel, "yuv") == 0 && count == 4) {
        rgb[0] = (float)((double)v[0] + v[2]);
        rgb[2] = (float)((double)v[0] + v[1]);
        rgb[1] = (float)(((double)v[0] - (double)0.299f * rgb[0] - (double)0.114f * rgb[2]) /
                         (double)0.587f);
    } else if (strcmp(panel, "css") == 0 && count == 2) {
        return CssToRgb(fields[1], rgb);
    } else if (strcmp(panel, "html") == 0 && count == 2) {
        const char* hex = fields[1] + (fields[1][0] == '#');
        if (strlen(hex) != 6) return 0;
        for (int i = 0; i < 3; ++i) {
            const int byte = HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
            rgb[i] = (float)((double)byte / 255.0);
        }
    } else {
        return 0;
    }
    return 1;
}

static void Answer(char* line) {
    char* fields[kMostFields + 1];
    int count = 0;
    for (char* field = line; count <= kMostFields;) {
        fields[count++] = field;
        char* tab = strchr(field, '\t');
        if (tab == NULL) break;
        *tab = '\0';
        field = tab + 1;
    }
    float rgb[3];
    if (count > kMostFields || !ToRgb(fields, count, rgb)) {
        PutText(json ? "{\"error\": \"unknown line\"}\n" : "error\tunknown line\n\n");
        return;
    }
    char texts[3][32];
    if (strcmp(fields[0], "rgb") == 0) {
        for (int i = 0; i < 3; ++i) strcpy(texts[i], fields[i + 1]);
    } else {
        HandOver(rgb, texts, rgb);
    }
    PanelStart("RGB", 1);
    for (int i = 0; i < 3; ++i) {
        PanelValue(i == 0);
        PutText(texts[i]);
        PanelValueEnd();
    }
    PanelEnd();

    const double r = rgb[0], g = rgb[1], b = rgb[2];
    const float lead = fmaxf(fmaxf(rgb[0], rgb[1]), rgb[2]);
    const float least = fminf(fminf(rgb[0], rgb[1]), rgb[2]);
    const float d = (float)((double)lead - least);
    float hsv[3] = {-1.0f, lead == 0.0f ? 0.0f : (float)((double)d / lead), lead};
    if (lead != 0.0f && d != 0.0f) {
        if (lead == rgb[0])
            hsv[0] = (float)((g - b) * 60.0 / d);
        else if (lead == rgb[1])
            hsv[0] = (float)(((b - r) / d + 2.0) * 60.0);
        else
            hsv[0] = (float)(((r - g) / d + 4.0) * 60.0);
        if (hsv[0] < 0.0f) hsv[0] = (float)((double)hsv[0] + 360.0);
    }
    PutPanel("HSV", hsv, 3, 0);

    const float cmy[3] = {(float)(1.0 - r), (float)(1.0 - g), (float)(1.0 - b)};
    PutPanel("CMY", cmy, 3, 0);
    const float k = fminf(fminf(cmy[0], cmy[1]), cmy[2]);
    const float cmyk[4] = {(float)((double)cmy[0] - k), (float)((double)cmy[1] - k),
                           (float)((double)cmy[2] - k), k};
    PutPanel("CMYK", cmyk, 4, 0);

    const float yiq[3] = {(float)(((double)0.587f * g + (double)0.299f * r) + (double)0.114f * b),
                          (float)(((double)0.596f * r - (double)0.275f * g) - (double)0.321f * b),
                          (float)(((double)0.212f * r - (double)0.528f * g) + (double)0.311f * b)};
    PutPanel("YIQ", yiq, 3, 0);
    const float yuv[3] = {yiq[0], (float)(b - yiq[0]), (float)(r - yiq[0])};
    PutPanel("YUV", yuv, 3, 0);

    PanelStart("HTML", 0);
    PanelValue(1);
    output[written++] = '#';
    for (int i = 0; i < 3; ++i) PutHexByte(rgb[i]);
    PanelValueEnd();
    PanelEnd();
    PutText(json ? "}\n" : "\n");
}

int main(int argc, char** argv) {
    json = argc == 2 && strcmp(argv[1], "--json") == 0;
    static char input[kBlock + kLongestLine + 1];
    size_t held = 0;
    for (ssize_t got; (got = read(STDIN_FILENO, input + held, kBlock)) > 0;) {
        held += (size_t)got;
        char* start = input;
        for (char* end; (end = memchr(start, '\n', held - (size_t)(start - input))) != NULL;
             start = end + 1) {
            *end = '\0';
            Answer(start);
            if (written >= kBlock) Flush();
        }
        held -= (size_t)(start - input);
        if (held > kLongestLine) return 1;
        memmove(input, start, held);
    }
    Flush();
    return 0;
}
