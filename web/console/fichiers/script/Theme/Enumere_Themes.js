// stub
var Enumere_Themes = {};
