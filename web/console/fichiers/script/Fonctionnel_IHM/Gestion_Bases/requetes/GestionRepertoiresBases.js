// stub
var GestionRepertoiresBases = {};
