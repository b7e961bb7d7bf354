// stub
var ObjetComposeHtml = {};
