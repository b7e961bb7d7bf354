// The console's own events written to the administration journal: the
// translation key of each ("pageHistorique.<name>").
var EGenreEvenementJournalLogs = {
  miseEnService: "pageHistorique.miseEnService",
  arretServeur: "pageHistorique.arretServeur",
  remplacementBaseCourante: "pageHistorique.remplacementBaseCourante",
  remplacementBaseCouranteParNouvelle: "pageHistorique.remplacementBaseCouranteParNouvelle",
  nouvelleBase: "pageHistorique.nouvelleBase",
  chargerBase: "pageHistorique.chargerBase",
  upload: "pageHistorique.upload",
  download: "pageHistorique.download",
  renommage: "pageHistorique.renommage"
};
