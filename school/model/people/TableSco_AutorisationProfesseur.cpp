// The teachers' rights profiles table and the conversions of older rights
// records.
#include "school/model/people/TableSco_AutorisationProfesseur.h"

#include "school/model/people/I_ConversionDroitProfDeKIV.h"

namespace tessaron {

namespace {

// Copies the field of that name when the source record has it.
#define TS_COPIER_AUTORISATION(ADest, ASource, AChamp) \
  if constexpr (requires { ASource.AChamp; }) ADest.AChamp = ASource.AChamp

// The absence rights of the layouts before 23 and before 22.
template <class TAncien>
TypeAutorisationAbsence ConvertirAbsenceAvant23(const TAncien& A) {
  // All members start false or 0, so a right that neither the copies nor the branches below set
  // stays refused.
  TypeAutorisationAbsence r;
  r.AccederToutesAbsences = A.AccederToutesAbsences;
  r.AccederAbsencesSemaineEnCours = A.AccederAbsencesSemaineEnCours;
  r.NbSemainesAvant = A.NbSemainesAvant;
  r.NbSemainesApres = A.NbSemainesApres;
  r.AccederStatistiqueParClasse = A.AccederStatistiqueParClasse;
  r.SaisieAbsenceOuverte = A.SaisieAbsenceOuverte;
  r.SaisieAbsenceDemiPension = A.SaisieAbsenceDemiPension;
  r.SaisieExclusion = A.SaisieExclusion;
  r.SaisieAutrePunition = A.SaisieAutrePunition;
  r.SaisieNbJoursAvant = A.SaisieNbJoursAvant;
  // The macro can test for the member because the type of A depends on the template parameter. The
  // layout before 23 has these three rights; the one before 22 lacks them, so the lines compile to
  // nothing and the rights stay false.
  TS_COPIER_AUTORISATION(r, A, AccederDispense);
  TS_COPIER_AUTORISATION(r, A, SaisieDispense);
  TS_COPIER_AUTORISATION(r, A, SaisiePassageInfirmerie);
  // One old entry right chooses between two groups of new rights, never both. With AutoriserSaisie
  // and SaisieSimplifiee true, AfficherSaisieAncienAppel and SaisieSimplifieeAncienAppel become
  // true and AfficherSaisieAppelEtVS stays false. With AutoriserSaisie false, the second group is
  // set and SaisieSimplifiee is not read.
  if (A.AutoriserSaisie) {
    r.AfficherSaisieAncienAppel = true;
    r.LimiterSaisieSurSesCours = A.SaisirAbsenceHorsDeSesCours;
    r.SaisieSimplifieeAncienAppel = A.SaisieSimplifiee;
  } else {
    r.AfficherSaisieAppelEtVS = true;
    r.AccederAuxEvenementsAutresCours = true;
    r.SaisieObservation = true;
    r.SaisieDefautCDC = true;
  }
  return r;
}

// This overload and the next let one template take both forms of the punishment rights: the
// layouts before 24 and 23 already hold the current record, which passes through, while those
// before 22 and 21 hold the old one, which is converted. The compiler chooses by the member's
// type.
TypeAutorisationPunition ConvertirPunition(const TypeAutorisationPunition& A) {
  return A;
}
TypeAutorisationPunition ConvertirPunition(const TypeNetAutorisationPunitionScoAvant22& A) {
  return A.Convert();
}
// Same pairing for the sanctions, with another boundary: of the four older layouts only the one
// before 24 holds the current record, and the other three take the converting overload.
TypeAutorisationSanction ConvertirSanction(const TypeAutorisationSanction& A) {
  return A;
}
TypeAutorisationSanction ConvertirSanction(const TypeAutorisationSanctionScoAvant23& A) {
  return A.Convert();
}

// The teaching-mode rights of a layout before 24, 23, 22 or 21.
template <class TAncien>
TypeAutorisationModeEnseignant ConvertirModeEnseignant(const TAncien& A, bool AAvant23,
                                                       bool AAvant21) {
  TypeAutorisationModeEnseignant r;
  // A plain assignment is for a member found in all four older layouts, where a missing one stops
  // the build. The macro is for a member that some of them lack, and it skips it silently, so a
  // misspelt name there goes unnoticed.
  r.SaisieNotes = A.SaisieNotes;
  r.CreationSousService = A.CreationSousService;
  r.AccesServiceAutreProfs = A.AccesServiceAutreProfs;
  r.MasquerAppreciation = A.MasquerAppreciation;
  r.AccesOrientation = A.AccesOrientation;
  r.AccesDossierEleve = A.AccesDossierEleve;
  r.AccesStage = A.AccesStage;
  r.AccesFicheInfirmerie = A.AccesFicheInfirmerie;
  // The layouts before 24 and 23 nest the file rights in a record, those before 22 and 21 keep
  // them as loose booleans. The branch that does not fit is discarded at compile time, so neither
  // form needs the other's members.
  if constexpr (requires { A.AutDossierVieScolaire; }) {
    r.AutDossierVieScolaire = A.AutDossierVieScolaire;
  } else {
    r.AutDossierVieScolaire.AccesDossierVieScolaire = A.AccesDossierVieScolaire;
    r.AutDossierVieScolaire.CreerDossierVieScolaire = A.CreerDossierVieScolaire;
    r.AutDossierVieScolaire.ModifierDossierVieScolaire = A.ModifierDossierVieScolaire;
    // Absent before 21, where the right to create a reason therefore stays false.
    TS_COPIER_AUTORISATION(r.AutDossierVieScolaire, A, CreerMotifDossierVieScolaire);
  }
  // The nested record is copied whole, this right included, so it has to be cleared after the
  // copy. Placed before the copy, this line would have no effect on the layouts before 24 and 23.
  r.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = false;
  r.AccesPhotoEleve = A.AccesPhotoEleve;
  r.AccesHistorique = A.AccesHistorique;
  r.AccesToutBulletin = A.AccesToutBulletin;
  r.AccesAgenda = A.AccesAgenda;
  // These four agenda rights do not exist before 21 and come out false from that layout.
  TS_COPIER_AUTORISATION(r, A, SaisieAgenda);
  TS_COPIER_AUTORISATION(r, A, UniquementMesEvenements);
  TS_COPIER_AUTORISATION(r, A, UniquementPublicDEvenements);
  TS_COPIER_AUTORISATION(r, A, ModifToutEvenement);
  r.AccesMenu = A.AccesMenu;
  r.AccesAssistantSaisie = A.AccesAssistantSaisie;
  r.AccesCorrecteurOrthographique = A.AccesCorrecteurOrthographique;
  // Each older absence record has its own Convert, so the member's type decides which rules apply.
  r.AutAbsence = A.AutAbsence.Convert();
  r.AutPunition = ConvertirPunition(A.AutPunition);
  r.AutSanction = ConvertirSanction(A.AutSanction);
  // The type of this member is the same in the older and current layouts, as for AutNet,
  // AutCompetence and AutStage, so it is assigned without conversion.
  r.AutCahierDeTexte = A.AutCahierDeTexte;
  r.AutProfPrincipal = A.AutProfPrincipal.Convert();
  r.ImportTulvanex = A.ImportTulvanex;
  TS_COPIER_AUTORISATION(r, A, AutoriserEnvoieMailEtablissement);
  TS_COPIER_AUTORISATION(r, A, AutoriserTelechargementClient);
  r.AutNet = A.AutNet;
  r.AccesNotesEtDevoirs = A.AccesNotesEtDevoirs;
  r.ModifierFicheService = A.ModifierFicheService;
  r.ModifCoefGeneral = A.ModifCoefGeneral;
  r.AccesTrombinoProf = A.AccesTrombinoProf;
  r.AccesKIVMesEleves = A.AccesKIVMesEleves;
  r.AccesFicheResponsables = A.AccesFicheResponsables;
  r.AutCompetence = A.AutCompetence;
  r.AutStage = A.AutStage;
  r.ModifierFicheProf = A.ModifierFicheProf;
  TS_COPIER_AUTORISATION(r, A, AccesSimulation);
  TS_COPIER_AUTORISATION(r, A, AccesIdentifiantConnexion);
  TS_COPIER_AUTORISATION(r, A, AccesPageAccueil);
  TS_COPIER_AUTORISATION(r, A, AccesVacances);
  // Has to follow the copies above, since it overrides them: a record before 23 that stored
  // AccesVacances false still ends with true. A record before 24 passes false here and keeps its
  // three stored values.
  if (AAvant23) {
    r.AccesIdentifiantConnexion = true;
    r.AccesPageAccueil = true;
    r.AccesVacances = true;
  }
  // Given whatever the source says, as no older layout stores this right.
  r.ActivationIManuelNathan = true;
  // Reads the result, not the source, so AccesDossierEleve must already be copied: a profile that
  // could open the file can also open the sheet.
  r.AccesFicheEleve = r.AccesDossierEleve;
  // For a record before 21 the stored export right is not consulted, as AAvant21 alone makes this
  // true; later layouts depend on their stored value.
  const bool LExportICAL = AAvant21 || A.AccesExportICAL;
  if (LExportICAL) {
    r.AccesExportICAL = A.AccesAgenda;
    r.AutGestionSemaine.TelechargerKIVIcal = true;
  }
  return r;
}

#undef TS_COPIER_AUTORISATION

}  // namespace

// --- Conversions

TypeAutorisationSanction TypeAutorisationSanctionScoAvant23::Convert() const {
  TypeAutorisationSanction r;
  r.AccesSanctions = AccesSanctions;
  r.SaisieSanctions = SaisieSanctions;
  r.AccesStatsSanctions = AccesStatsSanctions;
  return r;
}

TypeAutorisationPunition TypeNetAutorisationPunitionScoAvant22::Convert() const {
  TypeAutorisationPunition r;
  r.AccesPunitions = AccesPunitions;
  r.SaisiePunitions = SaisiePunitions;
  r.CreerMotif = CreerMotif;
  r.AccesStatsPunitions = AccesStatsPunitions;
  return r;
}

TypeAutorisationProfPrincipal TypeAutorisationProfPrincipalAvant24::Convert() const {
  TypeAutorisationProfPrincipal r;
  r.SaisieAppGenerale = SaisieAppGenerale;
  r.ModifAppAutresProfs = ModifAppAutresProfs;
  r.ModifPhotoEleve = ModifPhotoEleve;
  r.ImpressionBulletin = ImpressionBulletin;
  r.SaisieOrientation = SaisieOrientation;
  r.ModifierMaquetteReleve = ModifierMaquetteReleve;
  r.AccesModeConseilDeClasse = AccesModeConseilDeClasse;
  return r;
}

TypeAutorisationTulvanex TypeAutorisationTulvanexAvant24::Convert() const {
  TypeAutorisationTulvanex r;
  r.SaisieNotes = SaisieNotes;
  r.CreationSousService = CreationSousService;
  r.AccesOrientation = AccesOrientation;
  r.AccesHistorique = AccesHistorique;
  r.AccesAssistantSaisie = AccesAssistantSaisie;
  r.AccesCorrecteurOrthographique = AccesCorrecteurOrthographique;
  r.SaisirNiveauA2 = SaisirNiveauA2;
  r.SaisirB2i = SaisirB2i;
  // The nested record has an older type of its own, so it goes through its own conversion; the
  // eight booleans above are carried over one for one.
  r.AutProfPrincipal = AutProfPrincipal.Convert();
  return r;
}

TypeAutorisationAbsence TypeAutorisationAbsenceQrvAvant24::Convert() const {
  TypeAutorisationAbsence r;
  r.AccederToutesAbsences = AccederToutesAbsences;
  r.AccederAbsencesSemaineEnCours = AccederAbsencesSemaineEnCours;
  r.NbSemainesAvant = NbSemainesAvant;
  r.NbSemainesApres = NbSemainesApres;
  r.AccederStatistiqueParClasse = AccederStatistiqueParClasse;
  r.SaisieAbsenceOuverte = SaisieAbsenceOuverte;
  r.SaisieAbsenceDemiPension = SaisieAbsenceDemiPension;
  r.AccederDispense = AccederDispense;
  r.SaisieDispense = SaisieDispense;
  r.AfficherSaisieAppelEtVS = AfficherSaisieAppelEtVS;
  r.AccederAuxEvenementsAutresCours = AccederAuxEvenementsAutresCours;
  r.SaisieObservation = SaisieObservation;
  r.SaisieObservationAuxParents = SaisieObservationAuxParents;
  // The single old right feeds two new ones, so whoever could enter these items can also consult
  // them.
  r.AccesDefautCDC = SaisieDefautCDC;
  r.SaisieDefautCDC = SaisieDefautCDC;
  // The old layout had no separate rights for absences and lateness in the roll call; both follow
  // the right to display it. AfficherSaisieAppelEtVS true gives all three true, false gives all
  // three false.
  r.SaisieAppelAbsence = AfficherSaisieAppelEtVS;
  r.SaisieAppelRetard = AfficherSaisieAppelEtVS;
  r.AfficherSaisieAncienAppel = AfficherSaisieAncienAppel;
  r.LimiterSaisieSurSesCours = LimiterSaisieSurSesCours;
  r.SaisieSimplifieeAncienAppel = SaisieSimplifieeAncienAppel;
  r.SaisieExclusion = SaisieExclusion;
  r.SaisieAutrePunition = SaisieAutrePunition;
  r.SaisiePassageInfirmerie = SaisiePassageInfirmerie;
  r.SaisieNbJoursAvant = SaisieNbJoursAvant;
  return r;
}

TypeAutorisationAbsence TypeAutorisationAbsenceQrvAvant23::Convert() const {
  // The template does the work for this layout and the one before 22; what differs between them is
  // settled by which members each has.
  return ConvertirAbsenceAvant23(*this);
}

TypeAutorisationAbsence TypeAutorisationAbsenceQrvAvant22::Convert() const {
  return ConvertirAbsenceAvant23(*this);
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant24::Convert() const {
  // Both flags are false, so the connection, home page and holiday rights keep their stored
  // values.
  return ConvertirModeEnseignant(*this, false, false);
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant23::Convert() const {
  return ConvertirModeEnseignant(*this, true, false);
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant22::Convert() const {
  return ConvertirModeEnseignant(*this, true, false);
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantAvant21::Convert() const {
  // The second flag only matters for this layout: it makes the calendar export rules apply without
  // reading the stored right. The first still applies, as a record before 21 is also before 23.
  return ConvertirModeEnseignant(*this, true, true);
}

// --- TXiAutorisationProfesseur

TXiAutorisationProfesseur::TXiAutorisationProfesseur() {
  // The strings must match the field names of the record, here and in the index below.
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  // The pointer names the pure virtual method of the base class, so the call through it reaches
  // this class's override.
  FIndexOrigineCreation = CreerIndexDeclare(
      {u"OrigineCreation"}, &TXiAutorisationProfesseur_Base::FiltreIndexOrigineCreation);
  // Takes the index made just above, so it has to come after it.
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

void TXiAutorisationProfesseur::ValeursParDefaut(TypeAutorisationProfesseur& AEnregistrement) {
  // The order matters: the record is cleared first, which sets the origin back to that of a user,
  // and the next call reads this origin to obtain the timetable rights.
  TXiAutorisationProfesseur_Base::ValeursParDefaut(AEnregistrement);
  InitialiserAutorisations(AEnregistrement);
}

TypeModeIndexation TXiAutorisationProfesseur::FiltreIndexOrigineCreation(
    const TypeAutorisationProfesseur& AEnregistrement) const {
  // User profiles all share one origin, so indexing them as unique would allow only one; leaving
  // them out lets any number coexist while each predefined origin keeps a single row.
  return AEnregistrement.OrigineCreation == OCAPr_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiAutorisationProfesseur::PeutModifier(uint32_t ANumero) {
  // An unknown number gives a null pointer and so false, before the origin is read. The inherited
  // rule is consulted last and can still refuse a user's profile.
  const TypeAutorisationProfesseur* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCAPr_Utilisateur &&
         TXiAutorisationProfesseur_Base::PeutModifier(ANumero);
}

bool TXiAutorisationProfesseur::PeutSupprimer(uint32_t ANumero) {
  const TypeAutorisationProfesseur* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCAPr_Utilisateur &&
         TXiAutorisationProfesseur_Base::PeutSupprimer(ANumero);
}

void TXiAutorisationProfesseur::AutorisationProfPrincipalParDefaut(
    TypeAutorisationProfPrincipal& AAutorisation) {
  // Whatever the caller had set is wiped first; the three rights not named below, such as
  // ModifAppAutresProfs, therefore end false.
  AAutorisation = TypeAutorisationProfPrincipal();
  AAutorisation.SaisieAppGenerale = true;
  AAutorisation.ModifPhotoEleve = true;
  AAutorisation.ImpressionBulletin = true;
  AAutorisation.SaisieOrientation = true;
  AAutorisation.AccesModeConseilDeClasse = true;
}

void TXiAutorisationProfesseur::AutorisationModeEnseignantParDefaut(
    TypeAutorisationModeEnseignant& AAutorisation) {
  TypeAutorisationModeEnseignant& a = AAutorisation;
  // The reset makes the result independent of the previous content, so a caller must apply its own
  // additions after this call, as InitialiserAutorisations does.
  a = TypeAutorisationModeEnseignant();
  a.SaisieNotes = true;
  a.MasquerAppreciation = true;
  a.AccesOrientation = true;
  a.AccesDossierEleve = true;
  a.AccesHistorique = true;
  a.AccesToutBulletin = true;
  a.AccesAgenda = true;
  a.AccesMenu = true;
  a.AccesAssistantSaisie = true;
  a.AutAbsence.AfficherSaisieAppelEtVS = true;
  a.AutAbsence.AccederAuxEvenementsAutresCours = true;
  a.AutAbsence.SaisieObservation = true;
  a.AutAbsence.AccesDefautCDC = true;
  a.AutAbsence.SaisieDefautCDC = true;
  a.AutAbsence.SaisieAppelAbsence = true;
  a.AutAbsence.SaisieAppelRetard = true;
  a.AutAbsence.SaisieExclusion = true;
  a.AutCahierDeTexte.SaisieCahierDeTexte = true;
  a.AutCahierDeTexte.JoindreDocument = true;
  // The size limit goes with JoindreDocument just above; the reset alone would leave it at 0.
  a.AutCahierDeTexte.TailleMaxDocJoint = CTailleMaxDocJointDefaut;
  a.AutNet.AccesActualites = true;
  a.AccesNotesEtDevoirs = true;
  a.ModifierFicheService = true;
  a.AccesKIVMesEleves = true;
  a.AccesFicheResponsables = true;
  a.AutCompetence.SaisirCompetences = true;
  a.AutCompetence.SaisirPilier1 = true;
  a.AutCompetence.SaisirNiveauA2 = true;
  a.AutCompetence.SaisirPilier3 = true;
  a.AutCompetence.SaisirPilier4 = true;
  a.AutCompetence.SaisirPilier5 = true;
  a.AutCompetence.SaisirPilier6 = true;
  a.AutCompetence.SaisirPilier7 = true;
  a.AutCompetence.SaisirPilierPerso = true;
  a.AutCompetence.SaisirEvaluations = true;
  a.AccesExportICAL = true;
  a.ModifierFicheProf = true;
  a.AccesIdentifiantConnexion = true;
  a.AccesKIVSalle = true;
  a.GestionGAEVAutorisee = true;
  a.AccesFicheEleve = true;
  a.AutGestionSemaine.TelechargerKIVIcal = true;
}

void TXiAutorisationProfesseur::InitialiserAutorisations(
    TypeAutorisationProfesseur& AEnregistrement) {
  TypeAutorisationProfesseur& r = AEnregistrement;
  // Both modes start from the same defaults and are told apart further down. Since each call
  // resets its whole record, these two must come before those additions.
  AutorisationModeEnseignantParDefaut(r.AutModeEnseignant);
  AutorisationModeEnseignantParDefaut(r.AutInternet);
  r.AutTulvanex = TypeAutorisationTulvanex();
  r.AutTulvanex.SaisieNotes = true;
  r.AutTulvanex.CreationSousService = true;
  r.AutTulvanex.AccesAssistantSaisie = true;
  r.AutTulvanex.AccesCorrecteurOrthographique = true;
  // From here the teaching mode alone gains sub-services, photos and the spelling checker; the
  // four lines after these belong to the web mode alone.
  r.AutModeEnseignant.CreationSousService = true;
  r.AutModeEnseignant.AccesPhotoEleve = true;
  r.AutModeEnseignant.AccesCorrecteurOrthographique = true;
  r.AutInternet.AutoriserTelechargementClient = true;
  r.AutInternet.AccesPageAccueil = true;
  r.AutInternet.AccesVacances = true;
  r.AutInternet.ActivationIManuelNathan = true;
  // The converter may be absent, hence the test on the next line before it is used.
  const IPtr<IConversionDroitProfDeKIV> LConversion = GetConversionDroitProfDeKIV();
  // The origin is an input here: a caller preparing a predefined profile must set OrigineCreation
  // before the call, or it gets the bytes meant for a user's profile.
  r.AutKiv = LConversion ? LConversion->DroitsParDefaut(r.OrigineCreation) : std::vector<uint8_t>();
  r.AutKivActif = true;
  r.DeconnexionAuto = false;
  // The delay is filled in although the disconnection is off, so turning it on later finds 7200
  // and not 0.
  r.DelaiDeconnexion = CDelaiDeconnexionDefaut;
}

}  // namespace tessaron
