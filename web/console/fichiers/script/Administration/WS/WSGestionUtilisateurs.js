// stub
var WSGestionUtilisateurs = {};
