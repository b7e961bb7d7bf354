// stub
var WSGestionFichierBaseSco = {};
