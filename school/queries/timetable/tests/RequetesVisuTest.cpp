// Tests of the display queries of persons and resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/queries/timetable/tests/BaseVisuEssai.h"

namespace tessaron {
namespace {

using base_visu_essai::TEssaiVisu;

// --- Names of persons

TEST_F(TEssaiVisu, LesFormesDuNomDUnProfesseur) {
  // The pair covers a full name and a name with gaps: q has neither a first name nor a civility
  // record behind number 999, so its column shows how a form shrinks without stray blanks.
  const uint32_t p = Professeur(u"Durand", u"élodie", Civilite(u"Mme"));
  const uint32_t q = Professeur(u"Durand", u"", 999);  // no first name, unreadable civility
  const struct {
    // An int, so that the table can also hold 21 and 255, which match no form and must give an
    // empty text. Initials are capitalised while full first names keep their case.
    // MNP_INom_IPrenom writes "DÉ" from two initials, but "D." when there is only one.
    int Mode;
    const char16_t* Complet;
    const char16_t* Reduit;
  } LCas[] = {
      {MNP_Nom, u"Durand", u"Durand"},
      {MNP_Civ_Nom, u"Mme Durand", u"Durand"},
      {MNP_Prenom, u"élodie", u""},
      {MNP_Nom_Prenom, u"Durand élodie", u"Durand"},
      {MNP_Civ_Nom_Prenom, u"Mme Durand élodie", u"Durand"},
      {MNP_Nom_IPrenom, u"Durand É.", u"Durand"},
      {MNP_Civ_Nom_IPrenom, u"Mme Durand É.", u"Durand"},
      {MNP_INom_IPrenom, u"DÉ", u"D."},
      {MNP_IPrenom_Nom, u"É. Durand", u"Durand"},
      {MNP_Civ_IPrenom_Nom, u"Mme É. Durand", u"Durand"},
      {MNP_Prenom_Nom, u"élodie Durand", u"Durand"},
      {MNP_Civ_Prenom_Nom, u"Mme élodie Durand", u"Durand"},
      {MNP_1er_Prenom, u"élodie", u""},
      {MNP_2eme_Prenom, u"", u""},
      {MNP_3eme_Prenom, u"", u""},
      {MNP_Prenoms, u"élodie", u""},
      {MNP_Nom_Prenoms, u"Durand élodie", u"Durand"},
      {MNP_Civ_Nom_Prenoms, u"Mme Durand élodie", u"Durand"},
      {MNP_Nom_PremierPrenomFormatte, u"Durand élodie", u"Durand"},
      {MNP_PremierPrenomFormatte_Nom, u"élodie Durand", u"Durand"},
      {MNP_1er_PrenomFormatte, u"élodie", u""},
      {21, u"", u""},
      {255, u"", u""},
  };
  UString t = u"avant";
  for (const auto& c : LCas) {
    const auto m = static_cast<TypeModeNomEtPrenom>(c.Mode);
    Base->VisuProfesseur->GetNomProfesseur(p, m, t);
    EXPECT_EQ(t, c.Complet) << "form " << c.Mode;
    Base->VisuProfesseur->GetNomProfesseur(q, m, t);
    EXPECT_EQ(t, c.Reduit) << "form " << c.Mode;
  }
  // A number without a teacher gives an empty text and no exception.
  Base->VisuProfesseur->GetNomProfesseur(12345, MNP_Nom, t);
  EXPECT_EQ(t, u"");
}

TEST_F(TEssaiVisu, LesInitialesEtLesBlancsDesNoms) {
  // The letter \U0001D49C takes two UTF-16 units, so an initial cut after one unit would be half a
  // character. In the third row the joined text is "  Durand  \tluc": the outer blanks go, while
  // the name's trailing blank, the separator and the tab stay in the middle.
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    TypeModeNomEtPrenom Mode;
    const char16_t* Attendu;
  } LCas[] = {
      {u"", u"\U0001D49Cbc", MNP_INom_IPrenom, u"\U0001D49C."},  // a surrogate pair is one initial
      {u"", u"\U0001D49Cbc", MNP_IPrenom_Nom, u"\U0001D49C."},
      {u"  Durand ", u"\tluc", MNP_Nom_Prenom, u"Durand  \tluc"},  // trimmed at both ends only
      {u"", u"luc", MNP_Civ_Nom_IPrenom, u"L."},
      {u"", u"", MNP_INom_IPrenom, u""},
      {u"dupont", u"", MNP_IPrenom_Nom, u"dupont"},
  };
  // Calls the formatting function directly on texts, so these cases need no teacher record. The
  // civility is empty, and MNP_Civ_Nom_IPrenom must then give "L." with no leading blank.
  for (const auto& c : LCas)
    EXPECT_EQ(NomEtPrenomSelonMode(c.Nom, c.Prenom, u"", c.Mode), c.Attendu)
        << "case " << (&c - LCas);
}

TEST_F(TEssaiVisu, LeNomAvecCiviliteSelonLesDrapeauxEtLInspecteur) {
  // One civility record serves both the teacher and the inspector below, so both queries resolve
  // the same number.
  const uint32_t LCivilite = Civilite(u"M.");
  const uint32_t p = Professeur(u"Martin", u"Paul", LCivilite);
  UString t;
  const struct {
    bool Civilite;
    bool Prenom;
    const char16_t* Attendu;
  } LCas[] = {{true, true, u"M. Martin Paul"},
              {true, false, u"M. Martin"},
              {false, true, u"Martin Paul"},
              {false, false, u"Martin"}};
  // The two flags are independent: each adds its own piece around the name, which is always
  // present.
  for (const auto& c : LCas) {
    Base->VisuProfesseur->GetNomProfesseurCivilite(p, c.Civilite, c.Prenom, t);
    EXPECT_EQ(t, c.Attendu);
  }
  Base->VisuProfesseur->GetCivilite(p, t);
  EXPECT_EQ(t, u"M.");

  // The inspector is passed as a record and is never created in the base; only its civility is
  // looked up by number.
  TypeInspecteurPedagogique i;
  i.Nom = u"Leroy";
  i.Prenom = u"anne";
  i.NumeroCivilite = LCivilite;
  Base->VisuInspecteur->NomDInspecteur(i, MNP_Civ_Nom_IPrenom, t);
  EXPECT_EQ(t, u"M. Leroy A.");
  Base->VisuInspecteur->CiviliteDInspecteur(i, t);
  EXPECT_EQ(t, u"M.");
  // No civility has number 77. The text still holds "M." from the call before, so this also shows
  // that the query clears its output.
  i.NumeroCivilite = 77;
  Base->VisuInspecteur->CiviliteDInspecteur(i, t);
  EXPECT_EQ(t, u"");
}

TEST_F(TEssaiVisu, LAbreviationLAdresseEtLeStatutDUnProfesseur) {
  // Address and status are separate records, created first because the teacher stores only their
  // numbers.
  TypeCoordonnees a;
  Base->Coordonnees->InitialiserArticle(&a);
  a.Adresse1 = u"1 rue Haute";
  a.Adresse4 = u"Bâtiment B";
  a.CodePostal = u"75001";
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(a);
  TypeStatut s;
  Base->Statuts->InitialiserArticle(&s);
  s.Libelle = u"Titulaire";
  const uint32_t LStatut = Base->Statuts->CreerArticle(s);
  const uint32_t p = Professeur(u"Martin", u"Paul");
  ModifierProfesseur(p, [&](TypeProfesseur& r) {
    r.AbreviationNom = u"MAR";
    r.NumeroCoordonnees = LAdresse;
    r.NumeroStatut = LStatut;
  });
  // This teacher exists but has no address and no status set, which is a different case from a
  // teacher that does not exist.
  const uint32_t LSansRien = Professeur(u"Petit", u"Jean");
  UString t;
  Base->VisuProfesseur->GetAbreviationNom(p, t);
  EXPECT_EQ(t, u"MAR");
  Base->VisuProfesseur->GetAdresse1(p, t);
  EXPECT_EQ(t, u"1 rue Haute");
  Base->VisuProfesseur->GetAdresse4(p, t);
  EXPECT_EQ(t, u"Bâtiment B");
  Base->VisuProfesseur->GetCodePostal(p, t);
  EXPECT_EQ(t, u"75001");
  Base->VisuProfesseur->GetLibelleStatut(p, t);
  EXPECT_EQ(t, u"Titulaire");
  // A missing link and a missing teacher must both end in an empty text. The text is refilled
  // before each call, since the previous one has just emptied it.
  for (uint32_t n : {LSansRien, 999u}) {
    t = u"avant";
    Base->VisuProfesseur->GetAdresse1(n, t);
    EXPECT_EQ(t, u"");
    t = u"avant";
    Base->VisuProfesseur->GetLibelleStatut(n, t);
    EXPECT_EQ(t, u"");
  }
}

TEST_F(TEssaiVisu, LaVilleLeDepartementEtLePaysDUnProfesseur) {
  // Records are created from the far end of the chain: the department's number goes into the town,
  // the numbers of town and country into the address, and the address's number into the teacher.
  // The queries then follow these links the other way.
  TypeDepartement d;
  Base->Departements->InitialiserArticle(&d);
  d.Code = u"075";
  TypeVille v;
  Base->Villes->InitialiserArticle(&v);
  v.Libelle = u"Paris";
  v.NumeroDepartement = Base->Departements->CreerArticle(d);
  TypePays LPays;
  Base->Pays->InitialiserArticle(&LPays);
  LPays.Nom = u"France";
  LPays.Nationalite = u"Française";
  TypeCoordonnees a;
  Base->Coordonnees->InitialiserArticle(&a);
  a.NumeroVille = Base->Villes->CreerArticle(v);
  a.NumeroPays = Base->Pays->CreerArticle(LPays);
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(a);
  const uint32_t p = Professeur(u"Martin", u"Paul", Civilite(u"M."));
  ModifierProfesseur(p, [&](TypeProfesseur& r) { r.NumeroCoordonnees = LAdresse; });
  const uint32_t LSansAdresse = Professeur(u"Petit", u"Jean");
  UString t;
  Base->VisuProfesseur->GetVille(p, t);
  EXPECT_EQ(t, u"Paris");
  Base->VisuProfesseur->GetCodeDepartement(p, t);  // the town's department
  EXPECT_EQ(t, u"075");
  Base->VisuProfesseur->GetPays(p, t);
  EXPECT_EQ(t, u"France");
  // The chain is broken at two places here: a teacher without an address, and no teacher at all.
  for (uint32_t n : {LSansAdresse, 999u}) {
    t = u"avant";
    Base->VisuProfesseur->GetVille(n, t);
    EXPECT_EQ(t, u"");
    t = u"avant";
    Base->VisuProfesseur->GetPays(n, t);
    EXPECT_EQ(t, u"");
  }
  // The civility query takes a civility number, not a teacher's, so the number is read from the
  // teacher's row first.
  Base->VisuCivilite->GetLibelle(Base->Professeurs->Article(p).NumeroCivilite, t);
  EXPECT_EQ(t, u"M.");
  Base->VisuCivilite->GetLibelle(999, t);
  EXPECT_EQ(t, u"");
}

// --- Shortened days

TEST_F(TEssaiVisu, LesJoursEcourtesDUnProfesseurEtDUneClasse) {
  DefinirHorairesReguliers(8, 60);  // slot s starts at 8 + s o'clock
  // Each side shows a number of days and an hour, or "*" when either the days or the hours are 0.
  // With 2 days and 4 hours early, slot 4 starts at 8 + 4, hence "2>=12h0". With 1 day and 3 hours
  // late, the count runs back from the end of the eight-slot day: slot 5, hence "1<=13h0". Slot 9
  // is past the day, so its hour stays blank.
  const struct {
    uint32_t AuPlusTot, HeuresTot, AuPlusTard, HeuresTard;
    const char16_t* Attendu;
  } LCas[] = {
      {2, 4, 0, 0, u"2>=12h0-*"}, {2, 4, 1, 3, u"2>=12h0-1<=13h0"}, {0, 4, 3, 0, u"*-*"},
      {0, 0, 1, 8, u"*-1<=8h0"},  {1, 9, 0, 0, u"1>=-*"},  // a slot without a label
  };
  for (const auto& c : LCas) {
    TypeContraintesProfesseur cp;
    Base->ContraintesProfesseur->InitialiserArticle(&cp);
    cp.JoursEcourtesAuPlusTotGarantis = c.AuPlusTot;
    cp.NombreHeuresEcourteesAuPlusTot = c.HeuresTot;
    cp.JoursEcourtesAuPlusTardGarantis = c.AuPlusTard;
    cp.NombreHeuresEcourteesAuPlusTard = c.HeuresTard;
    const uint32_t LContraintesProf = Base->ContraintesProfesseur->CreerArticle(cp);
    // The row's index gives a distinct name per case: "Pa", "Pb" and so on. The classes below are
    // named the same way.
    const uint32_t p = Professeur(u"P" + std::u16string(1, char16_t(u'a' + (&c - LCas))), u"");
    ModifierProfesseur(p, [&](TypeProfesseur& r) { r.NumeroContraintes = LContraintesProf; });
    UString t;
    Base->VisuProfesseur->GetJoursEcourtes(p, t);
    EXPECT_EQ(t, c.Attendu) << "case " << (&c - LCas);

    // The same four numbers go into a class's constraints and must give the same text, so the two
    // queries have to stay in step.
    TypeContraintesClasse cc;
    Base->ContraintesClasse->InitialiserArticle(&cc);
    cc.JoursEcourtesAuPlusTotGarantis = c.AuPlusTot;
    cc.NombreHeuresEcourteesAuPlusTot = c.HeuresTot;
    cc.JoursEcourtesAuPlusTardGarantis = c.AuPlusTard;
    cc.NombreHeuresEcourteesAuPlusTard = c.HeuresTard;
    const uint32_t LContraintesClasse = Base->ContraintesClasse->CreerArticle(cc);
    TypeClasse k;
    Base->Classes->InitialiserArticle(&k);
    k.Nom = u"C" + std::u16string(1, char16_t(u'a' + (&c - LCas)));
    k.NumeroContraintes = LContraintesClasse;
    const uint32_t LClasse = Base->Classes->CreerArticle(k);
    Base->VisuClasse->GetJoursEcourtes(LClasse, t);
    EXPECT_EQ(t, c.Attendu) << "case " << (&c - LCas);
  }
  UString t = u"avant";
  Base->VisuProfesseur->GetJoursEcourtes(999, t);
  EXPECT_EQ(t, u"");
  t = u"avant";
  Base->VisuClasse->GetJoursEcourtes(999, t);
  EXPECT_EQ(t, u"");
}

// --- Resources

TEST_F(TEssaiVisu, LesNomsDesPartiesSelonLeMode) {
  // A class, a partition of it and a part of that partition: the three names the modes combine.
  const uint32_t k = Classe(u"3A");
  const uint32_t LPartition = Partition(k, u"Groupes");
  const uint32_t p = Partie(k, LPartition, u"G1");
  // Mode 1 puts the partition before the part, 2 the class, 3 both, and 4 gives the class alone.
  // Modes outside 0 to 4 empty the text.
  const struct {
    int32_t Mode;
    const char16_t* Attendu;
  } LCas[] = {{0, u"G1"},      {1, u"<Groupes> G1"},
              {2, u"<3A> G1"}, {3, u"<3A> <Groupes> G1"},
              {4, u"<3A>"},    {5, u""},
              {-1, u""}};
  UString t;
  for (const auto& c : LCas) {
    t = u"avant";
    Base->VisuRessource->GetNomPartie(p, c.Mode, false, t);
    EXPECT_EQ(t, c.Attendu) << "mode " << c.Mode;
  }
  // The flag set to true indents the name with six blanks.
  Base->VisuRessource->GetNomPartie(p, 2, true, t);
  EXPECT_EQ(t, u"      <3A> G1");
  // Partition modes are numbered separately from part modes: here 1 adds the class, where for a
  // part it adds the partition.
  Base->VisuRessource->GetNomPartition(LPartition, 1, t);
  EXPECT_EQ(t, u"<3A> Groupes");
  Base->VisuRessource->GetNomPartition(LPartition, 0, t);
  EXPECT_EQ(t, u"Groupes");
  // The general query hands the part mode on, so mode 3 gives the same text as the direct call;
  // the name form MNP_Nom plays no role for a part.
  Base->VisuRessource->GetNomRessource(TypeGenreRessource::PartieDivision, p, MNP_Nom, 3, false, t);
  EXPECT_EQ(t, u"<3A> <Groupes> G1");
}

TEST_F(TEssaiVisu, LesNomsDeClassesDansLOrdreDuTableauOuDesNoms) {
  // Created in the order B, a, and listed with a duplicate and an absent number, so that array
  // order, sorting, duplicates and missing classes can be told apart.
  const uint32_t b = Classe(u"B");
  const uint32_t a = Classe(u"a");
  const std::vector<uint32_t> LClasses = {b, a, b, 999};
  UString t;
  // The second argument is the last index, included: 2 reads three entries. Array order and the
  // duplicate are kept.
  Base->VisuRessource->NomsDeClasses(LClasses, 2, u", ", t);
  EXPECT_EQ(t, u"B, a, B");
  // Reads all four entries, yet the sorted form drops the duplicate and the absent class. It
  // ignores case: by character code "B" would come before "a".
  Base->VisuRessource->NomsDeClassesTries(LClasses, 3, u", ", t);
  EXPECT_EQ(t, u"a, B");
  Base->VisuRessource->NomsDeClasses(LClasses, 0, u"/", t);
  EXPECT_EQ(t, u"B");
  // Index 99 becomes 3, so the absent class is read too. It adds an empty name but still gets its
  // separator, hence the final "/".
  Base->VisuRessource->NomsDeClasses(LClasses, 99, u"/", t);  // the last index cut to the array
  EXPECT_EQ(t, u"B/a/B/");
  // A last index of -1 means no entry at all.
  Base->VisuRessource->NomsDeClassesTries(LClasses, -1, u"/", t);
  EXPECT_EQ(t, u"");
}

TEST_F(TEssaiVisu, LesNomsDeRessourceSelonLeGenre) {
  TypeNiveau LNiveau;
  Base->Niveaux->InitialiserArticle(&LNiveau);
  LNiveau.Libelle = u"Troisième";
  const uint32_t n = Base->Niveaux->CreerArticle(LNiveau);
  const uint32_t k = Classe(u"3A", n);
  TypeGroupe g;
  Base->Groupes->InitialiserArticle(&g);
  // A group has two names, and the school-life flag chooses: false gives NomKIV, true gives
  // NomMALVERO.
  g.NomKIV = u"Latin";
  g.NomMALVERO = u"LAT";
  const uint32_t LGroupe = Base->Groupes->CreerArticle(g);
  TypeSalle s;
  Base->Salles->InitialiserArticle(&s);
  s.Nom = u"Salle 101";
  const uint32_t LSalle = Base->Salles->CreerArticle(s);
  const uint32_t p = Professeur(u"Martin", u"paul");
  // One query serves several kinds. The name form matters for the teacher only, and an absent
  // number or an unknown kind such as 7 gives an empty text.
  const struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
    bool VieScolaire;
    const char16_t* Attendu;
  } LCas[] = {
      {TypeGenreRessource::Professeur, p, false, u"Martin P."},
      {TypeGenreRessource::Groupe, LGroupe, false, u"Latin"},
      {TypeGenreRessource::Groupe, LGroupe, true, u"LAT"},
      {TypeGenreRessource::Classe, k, false, u"3A"},
      {TypeGenreRessource::Salle, LSalle, false, u"Salle 101"},
      {TypeGenreRessource::Salle, 999, false, u""},
      {TypeGenreRessource::Classe, 999, false, u""},
      {static_cast<TypeGenreRessource>(7), k, false, u""},
  };
  UString t;
  for (const auto& c : LCas) {
    t = u"avant";
    Base->VisuRessource->GetNomRessource(c.Genre, c.Numero, MNP_Nom_IPrenom, 0, c.VieScolaire, t);
    EXPECT_EQ(t, c.Attendu) << "case " << (&c - LCas);
  }
  Base->VisuRessource->GetLibelleNiveauDeClasse(k, t);
  EXPECT_EQ(t, u"Troisième");
  // This query uses NomMALVERO in both calls; its flag only adds the square brackets.
  Base->VisuGroupe->NomGroupe(LGroupe, true, t);
  EXPECT_EQ(t, u"[LAT]");
  Base->VisuGroupe->NomGroupe(LGroupe, false, t);
  EXPECT_EQ(t, u"LAT");
}

TEST_F(TEssaiVisu, UnGroupeGEPInexistantLeve) {
  TypeGroupeGEP g;
  Base->GroupesGEP->InitialiserArticle(&g);
  g.Nom = u"3A-LV2";
  const uint32_t n = Base->GroupesGEP->CreerArticle(g);
  UString t = u"avant";
  // Number 0 stands for no group and empties the text, unlike a nonzero number without a record,
  // which throws.
  Base->VisuGroupeGEP->GetNomGroupeGEP(0, t);
  EXPECT_EQ(t, u"");
  Base->VisuGroupeGEP->GetNomGroupeGEP(n, t);
  EXPECT_EQ(t, u"3A-LV2");
  // Only one group was created here, so n + 1 has no record. Callers must therefore pass 0 or an
  // existing number, whereas the other name queries tested here tolerate an absent one.
  EXPECT_THROW(Base->VisuGroupeGEP->GetNomGroupeGEP(n + 1, t), EExceptionArticleInexistant);
}

TEST(RequetesVisuLibelles, LesLibellesDesGenresEtDesIncompatibilites) {
  const struct {
    int Genre;
    const char16_t* Attendu;
  } LGenres[] = {{0, u"Professeur"}, {1, u"Groupe"}, {2, u"Classe"},
                 {3, u"Partie"},     {4, u"Salle"},  {5, u"???"}};
  UString t;
  for (const auto& c : LGenres) {
    TRequetesVisuRessource::LibelleGenreRessource(static_cast<TypeGenreRessource>(c.Genre), t);
    EXPECT_EQ(t, c.Attendu);
  }
  // SuccessionImposee and the value 9 have no label and leave the caller's text as it was, so
  // "avant" is the expected result for both.
  const struct {
    int Incompatibilite;
    const char16_t* Attendu;
  } LIncompatibilites[] = {
      {MemeDemiJournee, u"Même demi-journée"},
      {MemeJournee, u"Même journée"},
      {DeuxJours, u"Deux jours"},
      {SuccessionInterdite, u"Succession interdite"},
      {MaxHDemiJournee, u"MH demi-journée"},
      {MaxHJournee, u"MH journée"},
      {OrdreHebdo, u"Ordre hebdomadaire"},
      {SuccessionImposee, u"avant"},
      {Rien, u"Aucune"},
      {9, u"avant"},
  };
  for (const auto& c : LIncompatibilites) {
    // Refilled on every turn: otherwise the rows that leave the text alone would see the label of
    // the row before.
    t = u"avant";
    TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(
        static_cast<TypeIncompatibiliteMatiereClasse>(c.Incompatibilite), t);
    EXPECT_EQ(t, c.Attendu) << c.Incompatibilite;
  }
}

TEST(RequetesVisuLibelles, LesLibellesDesStatutsDeCours) {
  const char16_t* const LAttendus[] = {
      u"Enseignement", u"Conseil", u"Remplacement", u"Annulé", u"Permanence", u"Historique", u"??"};
  UString t;
  for (int s = 0; s < 7; ++s) {
    TRequetesVisuCours::LibelleStatutCours(static_cast<TypeStatutCours>(s), t);
    EXPECT_EQ(t, LAttendus[s]) << s;
  }
}

// --- Establishments and places

TEST_F(TEssaiVisu, LesTextesDUnEtablissementDeLaBase) {
  // Three linked records: the base's establishment points to the establishment, which points to
  // its kind. The full label takes its pieces from the last two.
  TypeGenreEtablissement g;
  Base->Genres->InitialiserArticle(&g);
  g.Libelle = u"Lycée";
  TypeEtablissement e;
  Base->Etablissements->InitialiserArticle(&e);
  e.Nom = u"Victor Hugo";
  e.NumeroRNE = u"0750001A";
  e.NumeroGenreEtablissement = Base->Genres->CreerArticle(g);
  TypeEtablissementBase b;
  Base->EtablissementsDeLaBase->InitialiserArticle(&b);
  b.NumeroEtablissement = Base->Etablissements->CreerArticle(e);
  b.NumeroHebergement = u"H-12";
  b.DateFichiersSconet = EncoderDate(2025, 9, 3);
  const uint32_t n = Base->EtablissementsDeLaBase->CreerArticle(b);
  // The same record is changed and created a second time, so the new row differs from the first
  // only by its date and its rank.
  b.DateFichiersSconet = 0;
  b.Rang = Et_Secondaire;
  const uint32_t LSansDate = Base->EtablissementsDeLaBase->CreerArticle(b);

  TRequetesVisuEtablissementBase& v = *Base->VisuEtablissementBase;
  UString t;
  v.GetLibelleComplet(n, t);
  EXPECT_EQ(t, u"Lycée Victor Hugo - 0750001A");
  v.GetNomEtablissement(n, t);
  EXPECT_EQ(t, u"Victor Hugo");
  v.GetNumeroHebergement(n, t);
  EXPECT_EQ(t, u"H-12");
  v.GetDateFichiersSconet(n, u"dd/mm/yyyy", t);
  EXPECT_EQ(t, u"03/09/2025");
  t = u"avant";
  // A date of 0 means none and gives an empty text, where formatting it as a date would show a
  // false day.
  v.GetDateFichiersSconet(LSansDate, u"dd/mm/yyyy", t);
  EXPECT_EQ(t, u"");
  t = u"avant";
  // An absent establishment also empties the text; no lone " - " is left from the full label.
  v.GetLibelleComplet(999, t);
  EXPECT_EQ(t, u"");
  v.GetLibelleGenreEtablissement(999, t);
  EXPECT_EQ(t, u"");
}

TEST_F(TEssaiVisu, LaDateEtLHeureDUnePlace) {
  // Slots last one hour from 8 o'clock, with eight places to a day. Place 10 is therefore 1 * 8 +
  // 2: the second day, slot 2, at 8 + 2 = 10 o'clock, written "10h0" because minutes are not
  // padded.
  DefinirHorairesReguliers(8, 60);
  UString t;
  // Week 1 starts on Monday 1 September 2025; place 10 is Tuesday's slot 2.
  Base->VisuPlaces->DateEtHeureDePlace(10, 1, u"dddd d mmmm", u"à", t);
  EXPECT_EQ(t, u"mardi 2 septembre à 10h0");
  // The same place one week later falls seven days after 2 September, on the 9th. With an empty
  // joining word the time is left out and only the date is written.
  Base->VisuPlaces->DateEtHeureDePlace(10, 2, u"dd/mm", u"", t);
  EXPECT_EQ(t, u"09/09");
}

}  // namespace
}  // namespace tessaron
