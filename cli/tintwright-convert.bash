# bash completion for tintwright-convert: its options, and the panel as the first operand.
_tintwright_convert() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local options='--decimal --json --help -h --version -V --'
    local panels='rgb hsv cmy cmyk yiq yuv html'
    local i word ended='' operands=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $ended && $word == -- ]]; then
            ended=1
        elif [[ -n $ended || $word != -* || $word == - || $word == -[0-9.]* ]]; then
            operands=$((operands + 1))
        fi
    done
    COMPREPLY=()
    if [[ -z $ended && $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    elif ((operands == 0)); then
        mapfile -t COMPREPLY < <(compgen -W "$panels" -- "$cur")
    fi
}
complete -F _tintwright_convert tintwright-convert
