// stub
var Enumere_ObjetGraphique = {};
