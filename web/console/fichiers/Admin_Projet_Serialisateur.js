// stub
var Admin_Projet_Serialisateur = {};
