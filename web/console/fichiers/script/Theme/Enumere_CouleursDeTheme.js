// stub
var Enumere_CouleursDeTheme = {};
