// The rights profiles and teacher constraints tables: the rights of a new
// profile with and without the converter, the predefined profiles, the
// conversions of older rights records, and the defaults of a constraints
// row.
#include <gtest/gtest.h>

#include "school/model/people/ConvertisseurDroitProfDeKIV.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/timetable/tests/BaseGrilleEtablissementsEssai.h"

namespace tessaron {

namespace table_sco_autorisation_professeur_test {

using namespace base_grille_etablissements_essai;

using T = TXiAutorisationProfesseur;

// Each test gets its own base, built before the body runs and released with the fixture, so rows
// created by one test are not there for the next. The converter for AutKiv is not part of the
// fixture: a test that needs one holds it in a local variable, and its lifetime decides which
// calls can use it.
class AutorisationProfesseurTest : public ::testing::Test {
 protected:
  TBaseGrilleEtablissementsEssaiPossedee Base;
  // Must stay declared after Base: members are initialised in declaration order, and this
  // initialiser reads Base.
  TXiAutorisationProfesseur* Autorisations = Base->Autorisations;
};

TEST_F(AutorisationProfesseurTest, LesDroitsDUnNouveauProfil) {
  TypeAutorisationProfesseur r;
  {
    // The inner block ends the converter's life before the second row is initialised below, so the
    // same call can be checked in both situations.
    TConversionKIVEnregistree LConversion;
    Autorisations->InitialiserArticle(&r);
  }
  // The expected value is a single byte, 0xA0 plus the row's origin. It shows both that the
  // converter was called and which origin it received, here OCAPr_Utilisateur, since the row was
  // left with its default origin.
  EXPECT_EQ(r.AutKiv, std::vector<uint8_t>{0xA0 + OCAPr_Utilisateur});
  EXPECT_TRUE(r.AutKivActif);
  EXPECT_FALSE(r.DeconnexionAuto);
  EXPECT_EQ(r.DelaiDeconnexion, 7200u);
  EXPECT_EQ(r.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_EQ(r.AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  // The parts set for one mode only.
  EXPECT_TRUE(r.AutModeEnseignant.AccesPhotoEleve);
  // Checking the same right in both modes, once true and once false, catches defaults that were
  // written to the wrong mode or simply copied from one to the other.
  EXPECT_FALSE(r.AutInternet.AccesPhotoEleve);
  EXPECT_TRUE(r.AutInternet.AccesPageAccueil);
  EXPECT_FALSE(r.AutModeEnseignant.AccesPageAccueil);
  EXPECT_TRUE(r.AutTulvanex.CreationSousService);
  EXPECT_FALSE(r.AutTulvanex.AccesOrientation);
  EXPECT_FALSE(r.AutTulvanex.AutProfPrincipal.SaisieAppGenerale);
  // Both modes share the default teaching rights.
  for (const TypeAutorisationModeEnseignant* m : {&r.AutModeEnseignant, &r.AutInternet}) {
    // The loop works through pointers into r, so the same checks run on the two mode records
    // themselves and not on copies.
    EXPECT_TRUE(m->AutAbsence.SaisieAppelRetard);
    EXPECT_FALSE(m->AutAbsence.AccederToutesAbsences);
    EXPECT_TRUE(m->AutGestionSemaine.TelechargerKIVIcal);
    EXPECT_FALSE(m->AutGestionSemaine.ReserverUneSalle);
    EXPECT_TRUE(m->AutCompetence.SaisirPilierPerso);
    EXPECT_FALSE(m->AutCompetence.CreerGrille);
    EXPECT_FALSE(m->AutProfPrincipal.SaisieAppGenerale);
  }
  // Without converter the timetable-product rights stay empty.
  TypeAutorisationProfesseur s;
  Autorisations->InitialiserArticle(&s);
  // AutKivActif is true in both cases, so it does not tell whether AutKiv holds any rights. Code
  // reading AutKiv has to cope with an empty vector.
  EXPECT_TRUE(s.AutKiv.empty());
  EXPECT_TRUE(s.AutKivActif);
}

// The server's converter gives every new profile the initial teacher rights,
// whatever its origin.
TEST_F(AutorisationProfesseurTest, LesDroitsDUnNouveauProfilSurLeConvertisseurReel) {
  // The real converter is registered under the interface's IID, and the row initialisation finds
  // it from there; the test never hands it over directly.
  TInscriptionExtensions LConversion(IConversionDroitProfDeKIV::IID,
                                     Nouveau<TConvertisseurDroitProfDeKIV>());
  TypeDroitsKIV d;
  InitialiserDroitsProfKIV(d);
  // The expected bytes are built independently of the profile code: initial rights are filled in,
  // then written with GA_Modif. A change in the initial rights therefore changes both sides, while
  // a change of the mode used by the converter makes the test fail.
  const std::vector<uint8_t> LInitiaux = EcrireDroitsKIV(d, GA_Modif);
  for (auto o : {OCAPr_Utilisateur, OCAPr_Pre_Profil2}) {
    TypeAutorisationProfesseur r;
    // The origin has to be set before the call, because the initialisation reads it from the row.
    // Both origins must give the same bytes, unlike with the test converter, whose byte varies
    // with the origin.
    r.OrigineCreation = o;
    T::InitialiserAutorisations(r);
    EXPECT_EQ(r.AutKiv, LInitiaux) << int(o);
  }
}

// The row is filled beforehand with values that differ from the defaults, so each check tells a
// kept field from a reset one. Ident, OrigineCreation and Libelle survive; the delay, the
// automatic disconnection and the rights go back to their defaults.
TEST_F(AutorisationProfesseurTest, InitialiserGardeLIdentiteEtSuitLOrigine) {
  TConversionKIVEnregistree LConversion;
  TypeAutorisationProfesseur r;
  r.Ident = 12;
  r.OrigineCreation = OCAPr_Pre_Profil2;
  r.Libelle = u"Profil 2";
  r.DelaiDeconnexion = 60;
  r.DeconnexionAuto = true;
  r.AutModeEnseignant.AccesKIVClasses = true;
  T::InitialiserAutorisations(r);
  EXPECT_EQ(r.Ident, 12u);
  EXPECT_EQ(r.OrigineCreation, OCAPr_Pre_Profil2);
  EXPECT_EQ(r.Libelle, u"Profil 2");
  // The byte follows the origin already in the row, which shows that the origin is kept before the
  // converter is called and not put back afterwards.
  EXPECT_EQ(r.AutKiv, std::vector<uint8_t>{0xA0 + OCAPr_Pre_Profil2});
  EXPECT_EQ(r.DelaiDeconnexion, 7200u);
  EXPECT_FALSE(r.DeconnexionAuto);
  EXPECT_FALSE(r.AutModeEnseignant.AccesKIVClasses);

  TypeAutorisationProfPrincipal p;
  // Set to true first so that the false expected below proves the function overwrites the record,
  // and does not only add the rights granted by default.
  p.ModifDevoirsAutresProfs = true;
  T::AutorisationProfPrincipalParDefaut(p);
  EXPECT_TRUE(p.AccesModeConseilDeClasse);
  EXPECT_FALSE(p.ModifAppAutresProfs);
  EXPECT_FALSE(p.ModifDevoirsAutresProfs);
}

// Protection depends on the origin of the row. Rows with a predefined origin can be neither
// modified nor deleted, and there is at most one row for each of these origins; user rows are free
// of both limits but need distinct labels.
TEST_F(AutorisationProfesseurTest, LesProfilsPredefinisSontProteges) {
  const uint32_t p1 = LigneOrigineEssai(Autorisations, u"Profil 1", OCAPr_Pre_Profil1);
  const uint32_t p2 = LigneOrigineEssai(Autorisations, u"Profil 2", OCAPr_Pre_Profil2);
  const uint32_t u = LigneOrigineEssai(Autorisations, u"Mon profil", OCAPr_Utilisateur);
  LigneOrigineEssai(Autorisations, u"Autre", OCAPr_Utilisateur);
  EXPECT_EQ(Autorisations->GetNumeroAutorisationProfil1(), p1);
  EXPECT_EQ(Autorisations->GetNumeroAutorisationProfil2(), p2);
  // Two user rows exist at this point, yet the answer is 0: the user origin has no standard row to
  // name.
  EXPECT_EQ(Autorisations->GetNumeroStd(OCAPr_Utilisateur), 0u);
  // 999 stands for a number with no row. Both questions answer false for it instead of throwing,
  // so a false answer does not prove that the row exists.
  for (uint32_t n : {p1, p2, 999u}) {
    EXPECT_FALSE(Autorisations->PeutModifier(n)) << n;
    EXPECT_FALSE(Autorisations->PeutSupprimer(n)) << n;
  }
  EXPECT_TRUE(Autorisations->PeutModifier(u));
  EXPECT_TRUE(Autorisations->PeutSupprimer(u));
  // The label is new, so the refusal comes from the origin, which is already taken by p1.
  EXPECT_THROW(LigneOrigineEssai(Autorisations, u"Profil 1 bis", OCAPr_Pre_Profil1),
               EExceptionCreationImpossible);
  // Here the origin is not the obstacle, since "Autre" was accepted with it; the repeated label
  // is.
  EXPECT_THROW(LigneOrigineEssai(Autorisations, u"Mon profil", OCAPr_Utilisateur),
               EExceptionCreationImpossible);
}

TEST(AutorisationProfesseur, LesConversionsDesDroitsDAbsence) {
  // Before 24: the default-book and call rights come from their old
  // neighbours.
  TypeAutorisationAbsenceQrvAvant24 a24;
  a24.SaisieDefautCDC = true;
  a24.AfficherSaisieAppelEtVS = true;
  a24.NbSemainesAvant = 3;
  a24.SaisieNbJoursAvant = 5;
  const TypeAutorisationAbsence r24 = a24.Convert();
  // Two granted rights give four: SaisieDefautCDC also opens AccesDefautCDC, and
  // AfficherSaisieAppelEtVS opens the entry of both absences and lateness.
  EXPECT_TRUE(r24.AccesDefautCDC && r24.SaisieDefautCDC && r24.SaisieAppelAbsence &&
              r24.SaisieAppelRetard);
  EXPECT_EQ(r24.NbSemainesAvant, 3u);
  EXPECT_EQ(r24.SaisieNbJoursAvant, 5u);

  // Each case pairs an old record type with a value of AutoriserSaisie, the field that decides
  // most of the result.
  struct TCas {
    const char* Nom;
    bool AutoriserSaisie;
    bool Avant22;
  };
  for (const TCas& c :
       {TCas{"avant 23, saisie", true, false}, TCas{"avant 23, sans saisie", false, false},
        TCas{"avant 22, saisie", true, true}, TCas{"avant 22, sans saisie", false, true}}) {
    SCOPED_TRACE(c.Nom);
    TypeAutorisationAbsence r;
    // The two old records are unrelated types, so each branch fills its own and only the converted
    // result is shared by the checks.
    if (c.Avant22) {
      TypeAutorisationAbsenceQrvAvant22 a;
      a.AutoriserSaisie = c.AutoriserSaisie;
      a.SaisirAbsenceHorsDeSesCours = true;
      a.SaisieSimplifiee = true;
      a.SaisieExclusion = true;
      a.NbSemainesApres = 2;
      r = a.Convert();
    } else {
      TypeAutorisationAbsenceQrvAvant23 a;
      a.AutoriserSaisie = c.AutoriserSaisie;
      a.SaisirAbsenceHorsDeSesCours = true;
      a.SaisieSimplifiee = true;
      a.SaisieExclusion = true;
      a.NbSemainesApres = 2;
      // These three are set for the before 23 record only. The first must be carried, while
      // SaisieObservationAuxParents must be dropped even though it is granted here.
      a.SaisiePassageInfirmerie = true;
      a.SaisieObservationAuxParents = true;
      a.AfficherSaisieJournee = true;
      r = a.Convert();
    }
    EXPECT_TRUE(r.SaisieExclusion);
    EXPECT_EQ(r.NbSemainesApres, 2u);
    EXPECT_EQ(r.SaisiePassageInfirmerie, !c.Avant22);
    EXPECT_FALSE(r.SaisieObservationAuxParents);
    // AutoriserSaisie chooses between two opposite groups of rights. With true, the three rights
    // checked first are granted and the next four refused; with false it is the reverse, so
    // SaisieSimplifieeAncienAppel is then false although SaisieSimplifiee was true in the old
    // record.
    EXPECT_EQ(r.AfficherSaisieAncienAppel, c.AutoriserSaisie);
    EXPECT_EQ(r.LimiterSaisieSurSesCours, c.AutoriserSaisie);
    EXPECT_EQ(r.SaisieSimplifieeAncienAppel, c.AutoriserSaisie);
    EXPECT_EQ(r.AfficherSaisieAppelEtVS, !c.AutoriserSaisie);
    EXPECT_EQ(r.AccederAuxEvenementsAutresCours, !c.AutoriserSaisie);
    EXPECT_EQ(r.SaisieObservation, !c.AutoriserSaisie);
    EXPECT_EQ(r.SaisieDefautCDC, !c.AutoriserSaisie);
    // These stay false even when SaisieDefautCDC and AfficherSaisieAppelEtVS come out true. The
    // deduction made for the before 24 record is not applied to the older ones.
    EXPECT_FALSE(r.AccesDefautCDC);
    EXPECT_FALSE(r.SaisieAppelAbsence);
  }
}

TEST(AutorisationProfesseur, LesConversionsDesPetitsEnregistrements) {
  // The values are given by position, so reordering the fields of the old record would silently
  // change which rights this test grants.
  TypeAutorisationSanctionScoAvant23 s{true, false, true};
  const TypeAutorisationSanction rs = s.Convert();
  EXPECT_TRUE(rs.AccesSanctions && rs.AccesStatsSanctions);
  EXPECT_FALSE(rs.SaisieSanctions || rs.PublierSanctions);
  TypeNetAutorisationPunitionScoAvant22 p{true, false, true, true};
  const TypeAutorisationPunition rp = p.Convert();
  EXPECT_TRUE(rp.AccesPunitions && rp.CreerMotif && rp.AccesStatsPunitions);
  // The last two rights are refused without any matching grant in the old record: a conversion
  // must not widen what the profile could do.
  EXPECT_FALSE(rp.SaisiePunitions || rp.AccesPublipostage || rp.PublierPunitions);
  TypeAutorisationTulvanexAvant24 t;
  t.SaisirB2i = true;
  t.AutProfPrincipal.AccesModeConseilDeClasse = true;
  const TypeAutorisationTulvanex rt = t.Convert();
  EXPECT_TRUE(rt.SaisirB2i);
  EXPECT_TRUE(rt.AutProfPrincipal.AccesModeConseilDeClasse);
  // The nested record is converted too: the right it held is kept, and this one, which was not
  // set, comes out refused.
  EXPECT_FALSE(rt.AutProfPrincipal.ModifDevoirsAutresProfs);
  EXPECT_FALSE(rt.SaisieNotes);
}

// An old teaching-mode record with every right it holds granted but the
// agenda: what the conversion carries, sets and drops.
template <class TAncien>
TAncien ModeEnseignantAncienEssai() {
  TAncien a;
  a.SaisieNotes = true;
  a.AccesDossierEleve = true;
  // Refused while the export is granted, so that the conversions have to show that the export
  // depends on the agenda.
  a.AccesAgenda = false;
  a.AccesExportICAL = true;
  a.DeciderReceptionMailParents = true;
  a.AutCahierDeTexte.TailleMaxDocJoint = 123;
  a.AutProfPrincipal.SaisieOrientation = true;
  a.AutStage.SaisieSuivi = true;
  // The old types differ in their fields. The requires test depends on the template parameter, so
  // the branch that does not fit is discarded and the missing fields cause no compile error.
  if constexpr (requires { a.AutDossierVieScolaire; }) {
    a.AutDossierVieScolaire.CreerMotifDossierVieScolaire = true;
    a.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = true;
  } else {
    a.AccesDossierVieScolaire = true;
  }
  // Only the record types that have these fields get them. The last three are refused on purpose:
  // a true found after conversion must then have been set by the conversion itself.
  if constexpr (requires { a.AccesKIVSalle; }) {
    a.AccesKIVSalle = true;
    a.GestionGAEVAutorisee = true;
    a.AccesPageAccueil = false;
    a.AccesVacances = false;
    a.AccesIdentifiantConnexion = false;
  }
  if constexpr (requires { a.AccesSimulation; }) a.AccesSimulation = true;
  return a;
}

TEST(AutorisationProfesseur, LesConversionsDuModeEnseignant) {
  // The converted results have one common type, whatever the old one, which lets a single loop
  // check them all. The flags are cumulative: the before 21 case also carries the marks of before
  // 23 and of the flat dossier.
  struct TCas {
    const char* Nom;
    TypeAutorisationModeEnseignant Resultat;
    bool Avant23;
    bool DossierPlat;  // the old dossier rights are fields of the record
    bool Avant21;
  };
  // Kept in a variable, unlike the other cases, because one field is changed before it is
  // converted.
  TypeNetAutorisationModeEnseignantAvant21 a21 =
      ModeEnseignantAncienEssai<TypeNetAutorisationModeEnseignantAvant21>();
  a21.AccesExportICAL = false;  // set true before the conversion whatever it holds
  const TCas LCas[] = {
      {"avant 24", ModeEnseignantAncienEssai<TypeAutorisationModeEnseignantAvant24>().Convert(),
       false, false, false},
      {"avant 23", ModeEnseignantAncienEssai<TypeAutorisationModeEnseignantAvant23>().Convert(),
       true, false, false},
      {"avant 22", ModeEnseignantAncienEssai<TypeAutorisationModeEnseignantAvant22>().Convert(),
       true, true, false},
      {"avant 21", a21.Convert(), true, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TypeAutorisationModeEnseignant& r = c.Resultat;
    EXPECT_TRUE(r.SaisieNotes);
    EXPECT_EQ(r.AutCahierDeTexte.TailleMaxDocJoint, 123);
    EXPECT_TRUE(r.AutProfPrincipal.SaisieOrientation);
    EXPECT_FALSE(r.AutProfPrincipal.ModifDevoirsAutresProfs);
    EXPECT_TRUE(r.AutStage.SaisieSuivi);
    // The export follows the agenda, the calendar download is granted.
    EXPECT_FALSE(r.AccesExportICAL);
    // True for the before 21 record as well, although its AccesExportICAL was set to false. The
    // before 24 record behaves otherwise: without the export it gets no download, as the end of
    // the test shows.
    EXPECT_TRUE(r.AutGestionSemaine.TelechargerKIVIcal);
    EXPECT_FALSE(r.AutGestionSemaine.ReserverUneSalle);
    EXPECT_TRUE(r.ActivationIManuelNathan);
    EXPECT_TRUE(r.AccesFicheEleve);
    EXPECT_FALSE(r.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire);
    // A nested dossier record keeps the right to create motives but loses publication. A flat one
    // yields only the access: "avant 22" gives false here and true on the next check, "avant 23"
    // the opposite.
    EXPECT_EQ(r.AutDossierVieScolaire.CreerMotifDossierVieScolaire, !c.DossierPlat);
    EXPECT_EQ(r.AutDossierVieScolaire.AccesDossierVieScolaire, c.DossierPlat);
    EXPECT_EQ(r.AccesSimulation, !c.Avant21);
    // Granted to every record older than 23. The before 24 record keeps its own refusal, so its
    // three values stay false.
    EXPECT_EQ(r.AccesIdentifiantConnexion, c.Avant23);
    EXPECT_EQ(r.AccesPageAccueil, c.Avant23);
    EXPECT_EQ(r.AccesVacances, c.Avant23);
    // Never carried.
    EXPECT_FALSE(r.AccesKIVClasses);
    // This right and GestionGAEVAutorisee were granted in the old records that have them, so false
    // means they were dropped, not that they were absent.
    EXPECT_FALSE(r.AccesKIVSalle);
    EXPECT_FALSE(r.GestionGAEVAutorisee);
    EXPECT_FALSE(r.GestionNonGAEVAutorisee);
    EXPECT_FALSE(r.AccesKIVMonEquipe);
    EXPECT_FALSE(r.AutRencontres.AccesMesRencontres);
  }
  // With the agenda, the export stays.
  TypeAutorisationModeEnseignantAvant24 a =
      ModeEnseignantAncienEssai<TypeAutorisationModeEnseignantAvant24>();
  // Only the agenda changes from the cases above, which isolates it as the cause of the different
  // export result.
  a.AccesAgenda = true;
  EXPECT_TRUE(a.Convert().AccesExportICAL);
  // Without the export, no calendar download.
  a.AccesExportICAL = false;
  // The agenda is still granted here, so the missing export right alone explains both refusals.
  EXPECT_FALSE(a.Convert().AccesExportICAL);
  EXPECT_FALSE(a.Convert().AutGestionSemaine.TelechargerKIVIcal);
}

TEST(ContraintesProfesseur, LesValeursDUneNouvelleLigne) {
  TBaseGrilleEtablissementsEssaiPossedee b;
  // The grid has to be set before the row is initialised, since the new row takes its half-board
  // days from it.
  b->Grille->SetJoursConcernesDemiPension(2, true);
  TypeContraintesProfesseur r;
  // A non-default value, to show below that the initialisation brings it back to 0.
  r.MaxHeuresParJour = 9;
  b->Contraintes->InitialiserArticle(&r);
  EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(r.MaxMatinsTravailles, 8u);
  EXPECT_EQ(r.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(r.MaxHeuresParJour, 0u);
  EXPECT_EQ(r.JoursConcernesDemiPension, b->Grille->JoursConcernesDemiPensionEnEnsemble());
  // Without this check the equality above would also hold between two empty sets.
  EXPECT_NE(r.JoursConcernesDemiPension, 0);
  // The defaults must be acceptable as they are: the row is created with no field filled in by
  // hand.
  const uint32_t n = b->Contraintes->CreerArticle(r);
  EXPECT_NE(n, 0u);
}

}  // namespace table_sco_autorisation_professeur_test

}  // namespace tessaron
