// One event: its message (an identifier), category, status and data.
function Evenement(aMessage, aCategorie, aStatut, aDonnees) {
  this.message = aMessage;
  this.categorie = aCategorie === undefined ? Enumere_CategorieEvenement.Interface : aCategorie;
  this.statut = aStatut === undefined ? Enumere_Statut.Information : aStatut;
  this.donnees = aDonnees === undefined ? null : aDonnees;
  this.date = new Date();
}
