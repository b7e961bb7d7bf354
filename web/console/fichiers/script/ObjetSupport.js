// stub
var ObjetSupport = {};
