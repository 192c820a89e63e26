// placeholder: the panels helper writes this file
