// stub
var InterfaceAffichageUtilisateursConnectes = {};
