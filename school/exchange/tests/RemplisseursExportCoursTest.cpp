// The fillers of the course, cancellation, council and meeting tables
// against a recording table and a small base.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/exchange/RemplisseursExportCours.h"
#include "school/exchange/tests/ExportTableEnregistreeEssai.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

namespace tessaron {
namespace {

using essai_export::TExportTableEnregistree;

// Tests create records through R, hand a filler to Remplir and compare the recorded table as text,
// by column or by cell. C is the context given to each filler, so a test changes its fields before
// the call.
class CoursExport : public ::testing::Test {
 protected:
  CoursExport() { C.Base = &*B; }
  // Each run gets its own table. FTables keeps a pointer to it, so a reference returned earlier
  // stays valid when a later call makes the vector grow. The table's own list of faults must be
  // empty, which gives every test a check of the filler's calls.
  TExportTableEnregistree& Remplir(TRemplisseurTableExportee ARemplir) {
    FTables.push_back(Nouveau<TExportTableEnregistree>());
    ARemplir(*FTables.back(), C);
    EXPECT_EQ(FTables.back()->Fautes, std::vector<std::string>());
    return *FTables.back();
  }
  // Starts from a course that is valid for this base, so a test states only the fields it cares
  // about. Returns the record number, which serves as a key in the base but differs from the
  // exported ident.
  uint32_t Cours(std::function<void(TypeCours&)> AModifier = {}) {
    TypeCours c = B.CoursValide();
    if (AModifier) AModifier(c);
    return R.Creer(B->XiCours(), c);
  }
  // Exported tables refer to courses by ident, so expected values go through this conversion and
  // not through the number given by Cours.
  std::string Ident(uint32_t ACours) { return std::to_string(B->XiCours()->GetIdent(ACours)); }

  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  TContexteExportTables C;
  std::vector<IPtr<TExportTableEnregistree>> FTables;
};

TEST_F(CoursExport, BaseSansCoursColonnesSeules) {
  const auto& t = Remplir(RemplirExportCours);
  EXPECT_TRUE(t.Lignes.empty());
  const auto n = t.NomsColonnes();
  // 26 fixed columns come first, then one for each of the 52 weeks, so D_w sits at index 25 + w.
  ASSERT_EQ(n.size(), 26u + 52u);
  EXPECT_EQ(n[24], "NONEXPORT");
  EXPECT_EQ(n[25], "ID_COURS");
  EXPECT_EQ(n[26], "D_1");
  EXPECT_EQ(n.back(), "D_52");
  EXPECT_EQ(t.Colonnes[24].Description, "Causes de non exportation du cours");
}

TEST_F(CoursExport, ValeursDesCours) {
  const TParametresGrille& g = *B->ParametresGrille();
  const uint32_t LMinutes = DureeEnMinutesExport(g.GetDureePlace());
  C.DebutJourneeEnMinutes = 480;
  const uint32_t LPere = Cours([&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursPere;
    // Places count from 0 over the week, so one full day plus one is the second slot of the second
    // day. The expected PLACEMN is 1440 for the day, LMinutes for the slot and 480 from the start
    // of the day.
    c.Place = g.GetPlacesParJour() + 1;  // second working day, second slot
    c.Duree = 2;
    c.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    c.ModeRepartition = TypeModeRepartition::Alterne;
    c.Etat = TypeEtatCours::Pose;
    c.CoursFilsVolatiles = true;
  });
  Cours([&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = LPere;
    c.Place = 1;
    c.ModeRepartition = TypeModeRepartition::QUnProf;
  });
  // The last valid place is one less than PlacesParSemaine, so this course lies just outside the
  // week and exports -1.
  Cours([&](TypeCours& c) { c.Place = g.GetPlacesParSemaine(); });
  // The causes are keyed by course number, and only the parent has an entry. The other two courses
  // export an empty NONEXPORT, which differs from the "0000" that an empty set of causes gives as
  // text.
  TypeCausesNonExportationCours LCauses;
  LCauses[LPere].Inclure(ICM_NonExportableModeRepartition);
  LCauses[LPere].Inclure(ICM_NonExportableCoEnseignement);
  C.Causes = &LCauses;
  const auto& t = Remplir(RemplirExportCours);
  ASSERT_EQ(t.Lignes.size(), 3u);
  // Rows come in creation order: parent, child, plain course. Most plain values leave the cell
  // blank, as do QUnProf in MODEREPART and a false FILSVOLAT, but a course without a parent
  // exports "0" in COURSPERE.
  EXPECT_EQ(t.Colonne("PARENTE"), (std::vector<std::string>{"Pere", "Fils", ""}));
  EXPECT_EQ(t.Colonne("PLACEMN"), (std::vector<std::string>{std::to_string(1440 + LMinutes + 480),
                                                            std::to_string(LMinutes), "-1"}));
  EXPECT_EQ(t.Colonne("MODELECT"), (std::vector<std::string>{"O", "", ""}));
  EXPECT_EQ(t.Colonne("MODEREPART"), (std::vector<std::string>{"Alterne", "", ""}));
  EXPECT_EQ(t.Colonne("ETAT"), (std::vector<std::string>{"Pose", "Echec", "Echec"}));
  EXPECT_EQ(t.Colonne("FILSVOLAT"), (std::vector<std::string>{"1", "", ""}));
  // The child stores its parent's record number, and the export turns it into the parent's ident.
  EXPECT_EQ(t.Colonne("COURSPERE"), (std::vector<std::string>{"0", Ident(LPere), "0"}));
  EXPECT_EQ(t.Colonne("NONEXPORT"), (std::vector<std::string>{"0120", "", ""}));
  EXPECT_EQ(t.Valeur(0, "DUREEMN"), std::to_string(2 * LMinutes));
  EXPECT_EQ(t.Valeur(0, "ID_COURS"), Ident(LPere));
  EXPECT_EQ(t.Valeur(0, "DISCIPLINE"), "");
}

TEST_F(CoursExport, TexteDesCausesOctetsDansLOrdre) {
  struct TCas {
    std::vector<TypeInfoComplementaireMalvero> Causes;
    const char16_t* Texte;
  };
  // Causes add up in one four-digit text. ModeRepartition alone gives 0100, and together with
  // CoEnseignement it gives 0120 in the test above, so the latter contributes 0020; the 2024 of
  // the last row contains that same 20.
  const TCas LCas[] = {
      {{}, u"0000"},
      {{ICM_NonExportableModeRepartition}, u"0100"},
      {{ICM_FilsAMontrer}, u"0010"},
      {{ICM_NonPlaceNonExporte, ICM_PeriodesADetailler, ICM_NonExportableCoEnseignement}, u"2024"},
  };
  for (const TCas& c : LCas) {
    TypeInfosComplementairesMalvero s;
    for (auto i : c.Causes) s.Inclure(i);
    EXPECT_EQ(TexteCausesNonExportation(s), c.Texte);
  }
}

TEST_F(CoursExport, ConseilAPlaceDansSaSession) {
  const uint32_t LConseil = Cours([](TypeCours& c) {
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Place = 3;
    c.Duree = 2;
  });
  // Has the council status but no TypeConseilDeClasse record, so no session can be found for it
  // and its PLACE stays blank.
  const uint32_t LSeul = Cours([](TypeCours& c) {
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Place = 65535;
  });
  TypeSessionConseil s;
  B->XiSessionConseil()->ValeursParDefaut(s);
  s.Libelle = u"T1";
  s.DateDebut = EncoderDate(2026, 12, 7);
  s.DateFin = s.DateDebut + 4;
  s.PlacesParSequence = 2;
  s.DureeParJour = 4;
  const uint32_t LSession = R.Creer(B->XiSessionConseil(), s);
  // This record is what ties a course to its session. The status alone marks it as a council, but
  // the session's dates and grid are reached through here.
  TypeConseilDeClasse k;
  k.NumeroSession = LSession;
  k.NumeroCours = LConseil;
  R.Creer(B->XiConseilDeClasse(), k);
  const auto& t = Remplir(RemplirExportCours);
  ASSERT_EQ(t.Lignes.size(), 2u);
  // Only its identity, status, state, weeks and place in the session.
  EXPECT_EQ(t.Colonne("PLACEMN"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(t.Colonne("MATIERE"), (std::vector<std::string>{"", ""}));
  // The expected place comes from the same conversion function, fed with the session's first day,
  // its 4 places per day and 2 per sequence, and the course's place 3. Two equal failures would
  // also match, hence the next check that the result is not -1.
  EXPECT_EQ(t.Valeur(0, "PLACE"),
            std::to_string(PlaceSessionEnMinutesExport(
                TGrilleMinutesExport::DeLaBase(C), s.DateDebut, 4, 2, C.DebutJourneeEnMinutes, 3)));
  EXPECT_NE(t.Valeur(0, "PLACE"), "-1");
  EXPECT_EQ(t.Valeur(1, "PLACE"), "") << "conseil sans session";
  EXPECT_EQ(t.Valeur(1, "IDENT"), Ident(LSeul));
}

TEST_F(CoursExport, AnnulationsPuisSubstitutionsEnDernier) {
  const uint32_t LCours = Cours();
  const uint32_t LRemplace = Cours();
  // The substitute has to be a course of its own with the replacement status; the relation below
  // links it to the course it stands in for.
  const uint32_t LSubstitut =
      Cours([](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementRemplacement; });
  TypeClasse k;
  B->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  TypeAbsenceRessource a;
  B->XiAbsenceRessource()->ValeursParDefaut(a);
  a.GenreRessource = TypeGenreRessource::Classe;
  // The absence needs an existing resource, so the class is created first. Only the absence cause
  // refers to a record; the other causes carry 0 as their number.
  a.NumeroRessource = R.Creer(B->XiClasse(), k);
  uint32_t LAbsence = 0;
  ASSERT_NO_THROW(LAbsence = R.Creer(B->XiAbsenceRessource(), a));
  const std::pair<TypeCauseAnnulationCours, uint32_t> LCauses[] = {
      {cacAbsence, LAbsence}, {cacManuelle, 0},  {cacPourFairePlace, 0},
      {cacTemporaire, 0},     {cacJourFerie, 0}, {cacSubstitut, 0}};
  // All six cancellations concern the same course in the same week and differ only in their cause,
  // so a difference in the CAUSE column can only come from that.
  for (auto [g, n] : LCauses) {
    TypeAnnulationCours x;
    x.NumeroCours = LCours;
    x.GenreCauseAnnulation = g;
    x.NumeroCauseAnnulation = n;
    x.DomaineAnnulation.AjouterSemaine(2);
    ASSERT_NO_THROW(R.Creer(B->XiAnnulationCours(), x)) << int(g);
  }
  TypeRelationCoursSubstitut s;
  s.NumeroCoursNormal = LRemplace;
  s.NumeroCoursSubstitut = LSubstitut;
  s.Domaine.AjouterIntervalle(5, 6);
  ASSERT_NO_THROW(R.Creer(B->XiRelationCoursSubstitut(), s));
  const auto& t = Remplir(RemplirExportAnnulationCours);
  // Six cancellations and one substitution relation. IDENT is a running row number over both
  // sources, so the relation continues with 7.
  ASSERT_EQ(t.Lignes.size(), 7u);
  EXPECT_EQ(t.Colonne("IDENT"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  // An absence exports its own ident, the other causes a fixed code: 0 for a manual one, then -1
  // and -2, and -4 for both the holiday and the substitute. The last row, taken from the relation,
  // has -3.
  EXPECT_EQ(t.Colonne("CAUSE"),
            (std::vector<std::string>{std::to_string(B->XiAbsenceRessource()->GetIdent(LAbsence)),
                                      "0", "-1", "-2", "-4", "-4", "-3"}));
  // The row of a relation names the course being replaced, not the substitute, and marks the weeks
  // of the relation: 5 and 6 are set, 7 is not.
  EXPECT_EQ(t.Valeur(6, "COURS"), Ident(LRemplace));
  EXPECT_EQ(t.Valeur(6, "D_5") + t.Valeur(6, "D_6") + t.Valeur(6, "D_7"), "110");
  EXPECT_EQ(t.Valeur(0, "D_2"), "1");

  // The substitute takes the export status of the course it replaces.
  TypeCours n;
  B->XiCours()->Lire(LRemplace, n);
  // Only the replaced course is changed. TRAITAF nevertheless becomes 2 in two rows, the second
  // being the substitute, whose own record was not touched; the first course stays at 0.
  n.StatusExportationMalVero = SMv_NonExporte;
  B->XiCours()->Modifier(LRemplace, n);
  const auto& c = Remplir(RemplirExportCours);
  EXPECT_EQ(c.Colonne("TRAITAF"), (std::vector<std::string>{"0", "2", "2"}));
}

TEST_F(CoursExport, RencontreSansMatiere) {
  TypeSessionRencontre s;
  B->XiSessionRencontre()->ValeursParDefaut(s);
  s.Libelle = u"Parents";
  s.Jour = EncoderDate(2026, 11, 20);
  s.DebutSession = 1020;
  s.Duree = 120;
  const uint32_t LSession = R.Creer(B->XiSessionRencontre(), s);
  TypeRencontre r;
  B->XiRencontre()->ValeursParDefaut(r);
  r.NumeroSessionRencontre = LSession;
  // Place is a minute of the day here, not a slot of the weekly grid, so the end is 1030 + 10 =
  // 1040. In the same way the session ends at 1020 + 120 = 1140.
  r.Place = 1030;
  r.Duree = 10;
  R.Creer(B->XiRencontre(), r);
  const auto& t = Remplir(RemplirExportRencontres);
  ASSERT_EQ(t.Lignes.size(), 1u);
  EXPECT_EQ(t.Valeur(0, "NOMATIERE"), "0");
  EXPECT_EQ(t.Valeur(0, "DEBUT") + "-" + t.Valeur(0, "FIN"), "1030-1040");
  const auto& u = Remplir(RemplirExportSessionsRencontre);
  EXPECT_EQ(u.Valeur(0, "JOUR") + " " + u.Valeur(0, "FIN"), "20261120 1140");
  EXPECT_EQ(u.Colonnes[2].Longueur, 10);
}

// With the establishment filter, only the courses of its classes and their
// relations.
TEST_F(CoursExport, FiltreEtablissementParLesClassesDuCours) {
  TypeEtablissementBase e;
  B->XiEtablissementBase()->ValeursParDefaut(e);
  const uint32_t LEtab1 = R.Creer(B->XiEtablissementBase(), e);
  // The same record is reused for the second establishment, with the rank changed to secondary
  // before it is created.
  e.Rang = Et_Secondaire;
  uint32_t LEtab2 = 0;
  ASSERT_NO_THROW(LEtab2 = R.Creer(B->XiEtablissementBase(), e)) << "etab";
  std::vector<std::string> LIdents;
  // Each pass creates a class in one establishment, a course, and the relation between them. The
  // relation is the only link from a course to an establishment, so it is what the filter has to
  // follow.
  for (auto [n, x] : {std::pair{u"6A", LEtab1}, {u"6B", LEtab2}}) {
    TypeClasse k;
    B->XiClasse()->ValeursParDefaut(k);
    k.Nom = n;
    k.NumeroEtablissementBase = x;
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = Cours();
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = R.Creer(B->XiClasse(), k);
    r.DomaineRelation.AjouterIntervalle(1, 52);
    // Subject and alternation are copied from the course so that the relation agrees with the
    // record it belongs to.
    r.NumeroMatiere = B->XiCours()->Article(r.NumeroCours).NumeroMatiere;
    r.NumeroAlternance = B->XiCours()->Article(r.NumeroCours).NumeroAlternance;
    ASSERT_NO_THROW(R.Creer(B->XiRelationCoursRessource(), r)) << "relation";
    LIdents.push_back(Ident(r.NumeroCours));
  }
  // The establishment number is set in both passes and only the flag changes. The first pass must
  // return both courses, which shows that the number alone filters nothing.
  for (bool f : {false, true}) {
    C.FiltreEtablissement = f;
    C.NumeroEtablissement = LEtab1;
    const auto LAttendus = f ? std::vector<std::string>{LIdents[0]} : LIdents;
    EXPECT_EQ(Remplir(RemplirExportCours).Colonne("IDENT"), LAttendus) << f;
    const auto& r = Remplir(RemplirExportRelationCours);
    // Each course has exactly one relation, so the COURS column of the relations has to equal the
    // list of course idents, filtered or not.
    EXPECT_EQ(r.Colonne("COURS"), LAttendus) << f;
    EXPECT_EQ(r.Valeur(0, "GENRE"), "Classe");
    EXPECT_EQ(r.Valeur(0, "OBLIGAT"), "");
  }
}

// Every filler of this group writes its columns into an empty base.
TEST_F(CoursExport, BaseSansArticle) {
  // The loop calls each filler through its function pointer. Remplir also checks that the table
  // recorded no fault, so a filler that mishandles a base without matching records fails there,
  // before its columns are looked at.
  for (TRemplisseurTableExportee r :
       {RemplirExportCours, RemplirExportRelationCours, RemplirExportPeriodeNotation,
        RemplirExportSessionConseil, RemplirExportConseilDeClasse, RemplirExportHoraireSession,
        RemplirExportConvocation, RemplirExportJourFerie, RemplirExportMotifDAbsence,
        RemplirExportAbsence, RemplirExportAnnulationCours, RemplirExportRelationCoursSubstitut,
        RemplirExportEtiquetteCours, RemplirExportRelationCoursEtiquette,
        RemplirExportSessionsRencontre, RemplirExportRencontres, RemplirExportMemoCours,
        RemplirExportRelationClassePP, RemplirExportRelationProfesseurDiscipline}) {
    const auto& t = Remplir(r);
    EXPECT_FALSE(t.Colonnes.empty());
  }
}

}  // namespace
}  // namespace tessaron
