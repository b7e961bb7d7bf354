// stub
var ObjetWai = {};
