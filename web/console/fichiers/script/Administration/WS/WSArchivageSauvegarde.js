// stub
var WSArchivageSauvegarde = {};
