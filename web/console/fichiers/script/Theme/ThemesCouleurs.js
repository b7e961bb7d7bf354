// stub
var ThemesCouleurs = {};
