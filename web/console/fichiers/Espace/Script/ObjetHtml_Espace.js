// stub
var ObjetHtml_Espace = {};
