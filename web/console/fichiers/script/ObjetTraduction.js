// stub
var ObjetTraduction = {};
