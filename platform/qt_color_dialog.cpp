// placeholder: the capture helper writes this file
