// stub
var WSGestionFichierBase = {};
