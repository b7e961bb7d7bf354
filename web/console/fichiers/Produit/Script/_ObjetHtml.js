// stub
var _ObjetHtml = {};
