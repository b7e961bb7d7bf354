// stub
var InterfaceAffichageParametresDeSauvegarde = {};
