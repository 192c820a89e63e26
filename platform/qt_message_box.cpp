// placeholder: the main window helper writes this file
