// The teachers table: defaults, the references that may not be 0, the
// unique keys (names, photos, predefined origins), the lookups by name,
// photo and origin, the protected predefined teachers, the addresses and
// the towns and countries, the real teachers, and the dumps that mask the
// personal data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "database/XiObj.h"
#include "school/model/people/tests/BaseRessourcesEssai.h"

namespace tessaron {

namespace table_sco_professeur_test {

using namespace base_ressources_essai;

// A record that holds a teacher: the teacher's marks hold inside it.
struct TypeEnveloppeProfesseurEssai {
  // Placed before the teacher so that the teacher does not start at the address of the record. The
  // masks must then be found at a shifted position.
  uint32_t Ident = 0;
  TypeProfesseur Professeur;
};
// Describes both fields, which lets the last test reach into the teacher with dotted names such as
// Professeur.NUMEN.
TS_DECRIRE_RECORD(TypeEnveloppeProfesseurEssai, (Ident, Professeur))

class ProfesseurTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration: the base, then the initial rows
  // made in it, then the shortcut to its table. Moving Base below the other two would make them
  // use an object not yet built.
  TBaseRessourcesEssaiPossedee Base;
  // Holds the numbers of the rows that a teacher needs. It also brings two predefined teachers, so
  // the table has two rows before a test adds its own.
  TArticlesInitiauxRessourcesEssai I = CreerArticlesInitiauxRessourcesEssai(Base.get());
  TXiProfesseur* Professeurs = Base->Professeurs;

  uint32_t Professeur(UStringView ANom, UStringView APrenom) {
    return ProfesseurEssai(Base.get(), I, ANom, APrenom);
  }
  // A teacher whose record AModifier adjusts before its creation.
  uint32_t ProfesseurAvec(UStringView ANom, const std::function<void(TypeProfesseur&)>& AModifier) {
    TypeProfesseur r;
    Professeurs->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    // One login row serves for the three references and for each teacher made here, which works
    // because these references need not be unique.
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = r.NumeroAuthentifiantTulvanex =
        I.Authentifiant;
    r.NumeroContraintes = I.ContraintesProfesseur;
    // Runs after the required references are filled, so a test can overwrite one of them, for
    // instance with 0, to see it refused.
    AModifier(r);
    return Professeurs->CreerArticle(r);
  }
  uint32_t Adresse(uint32_t AVille, uint32_t APays) {
    TypeCoordonnees c;
    Base->Coordonnees->InitialiserArticle(&c);
    c.NumeroVille = AVille;
    c.NumeroPays = APays;
    return Base->Coordonnees->CreerArticle(c);
  }
};

TEST_F(ProfesseurTest, UnNouveauProfesseurPrendSesValeursParDefaut) {
  // Were this share 0, the comparison of QuotiteService below would also hold for a field that the
  // defaults had left at 0.
  ASSERT_NE(Base->Ressources->GetValeurQuotiteProfesseurParDefaut(), 0.0);
  TypeProfesseur r;
  Professeurs->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCPr_Utilisateur);
  EXPECT_EQ(r.NombreDOccurences, 1);
  EXPECT_EQ(r.QuotiteService, TypeDuree(Base->Ressources->GetValeurQuotiteProfesseurParDefaut()));
  EXPECT_EQ(r.MaxHeuresServices, TypeDuree(1.0 / 24));
  // The status, the profile and the preferred subject come from rows designated beforehand, so
  // these must exist before a teacher gets its defaults.
  EXPECT_EQ(r.NumeroStatut, Base->StatutDefinitif);
  EXPECT_EQ(r.NumeroAutorisation, Base->AutorisationProfil1);
  EXPECT_EQ(r.NumeroMatierePref, I.MatiereVide);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_FALSE(r.DestinataireInfosParent);
  EXPECT_EQ(r.Support, TypeSupport::Principal);
  // The constraints and the logins have no default row and stay at 0, which the table refuses. The
  // defaults alone are therefore not enough to create a teacher.
  EXPECT_EQ(r.NumeroContraintes, 0u);
  EXPECT_EQ(r.NumeroCoordonnees, 0u);
  EXPECT_EQ(r.NumeroAuthentifiant, 0u);
  // Filled with its required rows, it is created as it stands.
  const uint32_t n = Professeur(u"DURAND", u"Paul");
  EXPECT_FALSE(Professeurs->EstProfesseurMultiple(n));
  EXPECT_EQ(Professeurs->GetNumeroMatierePref(n), I.MatiereVide);
}

TEST_F(ProfesseurTest, LesReferencesObligatoiresRefusentZero) {
  struct TCas {
    const char* Nom;
    // A pointer to member lets one loop put a wrong value in each reference in turn, the others
    // keeping their valid rows.
    uint32_t TypeProfesseur::*Champ;
  };
  const TCas LCas[] = {
      {"authentifiant", &TypeProfesseur::NumeroAuthentifiant},
      {"authentifiant ENT", &TypeProfesseur::NumeroAuthentifiantENT},
      {"authentifiant Tulvanex", &TypeProfesseur::NumeroAuthentifiantTulvanex},
      {"autorisation", &TypeProfesseur::NumeroAutorisation},
      {"contraintes", &TypeProfesseur::NumeroContraintes},
      {"matière préférée", &TypeProfesseur::NumeroMatierePref},
      {"statut", &TypeProfesseur::NumeroStatut},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(ProfesseurAvec(u"X", [&](TypeProfesseur& r) { r.*c.Champ = 0; }),
                 EExceptionReferencementInvalide);
    // A row that does not exist is refused as well.
    EXPECT_THROW(ProfesseurAvec(u"X", [&](TypeProfesseur& r) { r.*c.Champ = 999; }),
                 EExceptionReferencementInvalide);
  }
  // The two rows are the predefined teachers of the fixture. Seven references with two wrong
  // values each make fourteen refused creations, and none left a row.
  EXPECT_EQ(Professeurs->NbArticles(), 2);
  // The optional references take 0, and a row of their table.
  const uint32_t LVille = LigneEssai(Base->Villes, u"LYON");
  // The name X is free again because each earlier attempt with it was refused.
  const uint32_t n = ProfesseurAvec(u"X", [&](TypeProfesseur& r) {
    r.NumeroCivilite = 0;
    r.NumeroVilleNaissance = LVille;
  });
  EXPECT_EQ(Professeurs->ListerProfesseursAvecNumeroVilleNaissance(LVille),
            std::vector<uint32_t>{n});
  // Optional means that 0 is accepted, not that the number goes unchecked. The name is Y so that
  // the X just created is not what gets refused.
  EXPECT_THROW(ProfesseurAvec(u"Y", [&](TypeProfesseur& r) { r.NumeroVilleNaissance = 999; }),
               EExceptionReferencementInvalide);
}

TEST_F(ProfesseurTest, LesHomonymesEtLesPhotos) {
  // Teachers may share a surname. It is the pair of name and first name that must be unique, as
  // the second Jean shows.
  const uint32_t LJean = Professeur(u"DUPONT", u"Jean");
  const uint32_t LMarie = Professeur(u"DUPONT", u"Marie");
  EXPECT_NE(LJean, LMarie);
  EXPECT_THROW(Professeur(u"DUPONT", u"Jean"), EExceptionCreationImpossible);

  TypeFichierExterne f;
  f.CheminRelatif = u"photos/1.jpg";
  const uint32_t LPhoto1 = Base->FichiersExternes->CreerArticle(f);
  f.CheminRelatif = u"photos/2.jpg";
  const uint32_t LPhoto2 = Base->FichiersExternes->CreerArticle(f);
  const uint32_t a =
      ProfesseurAvec(u"A", [&](TypeProfesseur& r) { r.NumeroFichierExternePhoto = LPhoto1; });
  // The name B is new, so what is refused is the photo, already held by teacher a.
  EXPECT_THROW(
      ProfesseurAvec(u"B", [&](TypeProfesseur& r) { r.NumeroFichierExternePhoto = LPhoto1; }),
      EExceptionCreationImpossible);
  // Any number of teachers without photo.
  Professeur(u"C", u"");
  Professeur(u"D", u"");
  EXPECT_EQ(Professeurs->ChercherProfesseurParPhoto(LPhoto1), a);
  // This file exists but no teacher points to it, so the answer is 0, the same as for a search on
  // 0.
  EXPECT_EQ(Professeurs->ChercherProfesseurParPhoto(LPhoto2), 0u);
  EXPECT_EQ(Professeurs->ChercherProfesseurParPhoto(0), 0u);
  EXPECT_EQ(Professeurs->GetNumeroFichierExternePhoto(a), LPhoto1);
  // The photo file of a teacher may not go while the teacher points to it.
  EXPECT_THROW(Base->FichiersExternes->Supprimer(LPhoto1),
               EExceptionReferencementArticleSurSuppression);

  // A second predefined teacher of an origin is refused.
  EXPECT_THROW(ProfesseurEssai(Base.get(), I, u"AUTRE", u"", OCPr_Vide),
               EExceptionCreationImpossible);
  // The refused creation has not changed the teacher designated for this origin.
  EXPECT_EQ(Professeurs->GetNumeroStd(OCPr_Vide), I.ProfesseurVide);
  EXPECT_EQ(Professeurs->GetNumeroStd(OCPr_Pre_NonDesigne), I.ProfesseurNonDesigne);
  // Many teachers may have the user origin, so it designates no row in particular.
  EXPECT_EQ(Professeurs->GetNumeroStd(OCPr_Utilisateur), 0u);
}

// Each field of the family ListerProfesseursAvec has its index on that very
// field: the index's key is where the member lies in the record.
TEST_F(ProfesseurTest, ChaqueReferenceASonIndex) {
  // Serves for its addresses alone; its values are not read.
  const TypeProfesseur r;
  for (const TChampReferenceProfesseur& c : KChampsReferencesProfesseur) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    TIndexComparaison_* LIndex = Professeurs->IndexReference(c.Champ);
    ASSERT_NE(LIndex, nullptr);
    // Stops the test if the key has another size, because the next lines read its first field.
    ASSERT_EQ(LIndex->ChampsCle().size(), 1u);
    EXPECT_EQ(LIndex->ChampsCle()[0]->NomChamp(), c.Nom);
    // Comparing names would not be enough: the address computed by the index must be that of the
    // member itself. This catches an index that bears the right name but reads another field.
    EXPECT_EQ(LIndex->ChampsCle()[0]->Adresse(&r), &(r.*c.Champ));
  }
  const uint32_t LGrade = LigneEssai(Base->Grades, u"CERTIFIE");
  const uint32_t n = ProfesseurAvec(u"X", [&](TypeProfesseur& x) { x.NumeroGrade = LGrade; });
  EXPECT_EQ(Professeurs->ListerProfesseursAvecNumeroGrade(LGrade), std::vector<uint32_t>{n});
  // The new teacher and the two predefined ones share the default status, hence 3.
  EXPECT_EQ(Professeurs->ListerProfesseursAvecNumeroStatut(Base->StatutDefinitif).size(), 3u);
  // A number that is no row gives an empty list, not an exception.
  EXPECT_EQ(Professeurs->ListerProfesseursAvecNumeroGrade(999), std::vector<uint32_t>{});
}

TEST_F(ProfesseurTest, LaRechercheParNomEtPrenomRogneOuNon) {
  const uint32_t n = Professeur(u"DUPONT", u"Jean");
  Professeur(u"DUPONT", u"Marie");
  EXPECT_EQ(Professeurs->ChercherProfesseurParNomPrenom(u"DUPONT", u"Jean"), n);
  // This lookup compares the texts as given: the space before the name and the tab after it are
  // enough to miss the row.
  EXPECT_EQ(Professeurs->ChercherProfesseurParNomPrenom(u" DUPONT\t", u"Jean "), 0u);
  // The list variant trims both texts first, tab included, and so finds the teacher that the other
  // lookup missed.
  EXPECT_EQ(Professeurs->ListerProfesseursDeNomPrenom(u" DUPONT\t", u"Jean "),
            std::vector<uint32_t>{n});
  EXPECT_EQ(Professeurs->ListerProfesseursDeNomPrenom(u"DUPONT", u"Paul"), std::vector<uint32_t>{});
}

TEST_F(ProfesseurTest, LesProfesseursPredefinisSontProteges) {
  const uint32_t n = Professeur(u"DUPONT", u"Jean");
  // The test protects nothing itself: the two predefined teachers are already protected when the
  // fixture hands them over.
  EXPECT_FALSE(Professeurs->PeutModifier(I.ProfesseurVide));
  EXPECT_FALSE(Professeurs->PeutSupprimer(I.ProfesseurVide));
  EXPECT_FALSE(Professeurs->PeutModifier(I.ProfesseurNonDesigne));
  EXPECT_FALSE(Professeurs->PeutSupprimer(I.ProfesseurNonDesigne));
  EXPECT_TRUE(Professeurs->PeutModifier(n));
  EXPECT_TRUE(Professeurs->PeutSupprimer(n));
  EXPECT_FALSE(Professeurs->EstProfesseurReel(I.ProfesseurVide));
  EXPECT_TRUE(Professeurs->EstProfesseurReel(n));
}

TEST_F(ProfesseurTest, LesProfesseursReels) {
  // Created in the reverse of alphabetical order, so that a list sorted by number would differ
  // from the one expected, which is sorted by name.
  const uint32_t LZoe = Professeur(u"ZOLA", u"Zoé");
  const uint32_t LAnne = Professeur(u"ALBERT", u"Anne");
  EXPECT_EQ(Professeurs->NombreProfesseursPredefinis(), 2);
  EXPECT_EQ(Professeurs->NombreProfesseursReels(), 2);
  EXPECT_EQ(Professeurs->ListerProfesseursReels(), (std::vector<uint32_t>{LAnne, LZoe}));
  // Before the predefined numbers are set, every row counts.
  TBaseRessourcesEssaiPossedee b;
  // This second base gets its rows by hand, without the initial rows of the fixture, so that no
  // predefined teacher is designated in it. What follows is the least that a teacher's required
  // references need.
  const uint32_t LStatut = LigneEssai(b->Statuts, u"S");
  // The defaults of a teacher read the status and the profile from these fields of the base, so
  // they are set before the first creation.
  b->StatutDefinitif = LStatut;
  b->AutorisationProfil1 = LigneEssai(b->Autorisations, u"P");
  TypeMatiere m;
  b->Matieres->SetNumeroMatiereVide(b->Matieres->CreerArticle(m));
  TArticlesInitiauxRessourcesEssai x;
  x.Authentifiant = LigneEssai(b->Authentifiants, u"L");
  x.ContraintesProfesseur = LigneEssai(b->ContraintesProfesseur, u"C");
  ProfesseurEssai(b.get(), x, u"", u"", OCPr_Vide);
  ProfesseurEssai(b.get(), x, u"A", u"");
  // One of the two rows has the origin OCPr_Vide and yet counts as a real teacher: the count goes
  // by the designated numbers, not by the origin stored in the row.
  EXPECT_EQ(b->Professeurs->NombreProfesseursPredefinis(), 0);
  EXPECT_EQ(b->Professeurs->NombreProfesseursReels(), 2);
  EXPECT_EQ(b->Professeurs->ListerProfesseursReels().size(), 2u);
}

TEST_F(ProfesseurTest, LesAdressesVillesEtPays) {
  const uint32_t LLyon = LigneEssai(Base->Villes, u"LYON");
  const uint32_t LNice = LigneEssai(Base->Villes, u"NICE");
  const uint32_t LAdresseLyon = Adresse(LLyon, 0);
  const uint32_t LAdresseNice = Adresse(LNice, 0);
  // Two teachers share the Lyon address; one lives in Nice; one has none.
  const uint32_t a =
      ProfesseurAvec(u"A", [&](TypeProfesseur& r) { r.NumeroCoordonnees = LAdresseNice; });
  const uint32_t b =
      ProfesseurAvec(u"B", [&](TypeProfesseur& r) { r.NumeroCoordonnees = LAdresseLyon; });
  const uint32_t c =
      ProfesseurAvec(u"C", [&](TypeProfesseur& r) { r.NumeroCoordonnees = LAdresseLyon; });
  const uint32_t d = Professeur(u"D", u"");
  // The town is found through the address, so one shared address brings both teachers, in
  // increasing number.
  EXPECT_EQ(Professeurs->ListerProfesseursDeVille(LLyon), (std::vector<uint32_t>{b, c}));
  EXPECT_EQ(Professeurs->NombreProfesseursDeVille(LLyon), 2);
  EXPECT_EQ(Professeurs->ListerProfesseursDeVille(LNice), std::vector<uint32_t>{a});
  EXPECT_EQ(Professeurs->ListerProfesseursAvecNumeroCoordonnees(LAdresseLyon),
            (std::vector<uint32_t>{b, c}));
  EXPECT_EQ(Professeurs->GetNumeroVille(b), LLyon);
  EXPECT_EQ(Professeurs->GetNumeroVille(d), 0u);
  // An unknown teacher gives the same 0 as teacher d, who has no address.
  EXPECT_EQ(Professeurs->GetNumeroVille(999), 0u);

  // Without address, the default address of the table.
  const TypeCoordonnees LDefaut = Professeurs->LireCoordonnees(d);
  EXPECT_TRUE(LDefaut.CourrierPapierAutorise);
  EXPECT_EQ(LDefaut.NumeroVille, 0u);
  // An unknown teacher also gets the default address here, whereas GetCoordonnees of the staff
  // table throws in that case.
  EXPECT_TRUE(Professeurs->LireCoordonnees(999).CourrierPapierAutorise);
  EXPECT_EQ(Professeurs->LireCoordonnees(a).NumeroVille, LNice);

  // Countries: a stand-in number is enough, the address table checks none.
  TypeCoordonnees LAdresse = Base->Coordonnees->Article(LAdresseNice);
  // Changes a copy of the row; the table sees the country once Modifier has run.
  LAdresse.NumeroPays = 7;
  Base->Coordonnees->Modifier(LAdresseNice, LAdresse);
  // The teacher's own row was not touched: the new country is reached through the address, and the
  // list by country follows the change as well.
  EXPECT_EQ(Professeurs->GetNumeroPays(a), 7u);
  EXPECT_EQ(Professeurs->ListerProfesseursDePays(7), std::vector<uint32_t>{a});
  // Country 0: the addresses without country and the teachers without
  // address (the predefined ones included), each once, increasing.
  std::vector<uint32_t> LSansPays = Professeurs->ListerProfesseursDePays(0);
  EXPECT_TRUE(std::is_sorted(LSansPays.begin(), LSansPays.end()));
  // The first two and d have no address, b and c share one whose country is 0. Teacher a is left
  // out since its address now has country 7.
  EXPECT_EQ(LSansPays, (std::vector<uint32_t>{I.ProfesseurVide, I.ProfesseurNonDesigne, b, c, d}));
}

TEST_F(ProfesseurTest, LesDonneesPersonnellesSontMasqueesDansLesVidages) {
  const uint32_t n = ProfesseurAvec(u"DUPONT", [&](TypeProfesseur& x) {
    x.NumeroInsee = u"1850578006084";
    x.NUMEN = u"12E3456789ABC";
    x.NomJeuneFille = u"MARTINEZ";
    // A date with recognisable digits, so that the search for 31415 below would find it if the
    // dump wrote it as a number.
    x.DateNaissance = TDateTime(31415.0);
  });
  // Covers the whole table: the two predefined teachers and the new one.
  const std::vector<uint8_t> LContenu = TDbgXi::Contenu(Professeurs, 1, Professeurs->NbArticles());
  // The first 8 bytes are skipped below. With a shorter content the unsigned subtraction would
  // wrap to a huge length.
  ASSERT_GE(LContenu.size(), 8u);
  const std::vector<UString> LTextes =
      TDebugStream::Decoder(LContenu.data() + 8, LContenu.size() - 8);
  auto LContient = [&](UStringView ATexte) {
    return std::any_of(LTextes.begin(), LTextes.end(),
                       [&](const UString& t) { return t.find(ATexte) != UString::npos; });
  };
  // The name must be readable, which shows that the dump was decoded. On an empty result the
  // checks for absent texts would pass without proving anything.
  EXPECT_TRUE(LContient(u"DUPONT"));
  for (UStringView s : {u"1850578006084", u"12E3456789ABC", u"MARTINEZ", u"31415"})
    EXPECT_FALSE(LContient(s));
  // Four masked fields in each row.
  EXPECT_EQ(std::count(LTextes.begin(), LTextes.end(), UString(TexteValeurMasquee)),
            4 * Professeurs->NbArticles());
  // The field texts of the record mask them too; the others stay readable.
  const TInfosChamps& LInfos = Professeurs->GetInfosChamps();
  const TypeProfesseur& LLigne = Professeurs->Article(n);
  for (const char16_t* c : {u"NumeroInsee", u"NUMEN", u"NomJeuneFille", u"DateNaissance"}) {
    UString v;
    LInfos.GetInfoChamp(c)->StrContenuChamp(&LLigne, v);
    EXPECT_EQ(v, TexteValeurMasquee) << VersUtf8(c);
  }
  UString v;
  LInfos.GetInfoChamp(u"Nom")->StrContenuChamp(&LLigne, v);
  EXPECT_EQ(v, u"DUPONT");
  TypeEnveloppeProfesseurEssai e;
  e.Professeur = LLigne;
  const TInfosChamps& LInfosEnveloppe = TInfosChamps::De(InfoType<TypeEnveloppeProfesseurEssai>());
  // The mask declared on the teacher must still hold when the field is reached through the
  // enclosing record.
  LInfosEnveloppe.GetInfoChamp(u"Professeur.NUMEN")->StrContenuChamp(&e, v);
  EXPECT_EQ(v, TexteValeurMasquee);
  LInfosEnveloppe.GetInfoChamp(u"Professeur.Nom")->StrContenuChamp(&e, v);
  EXPECT_EQ(v, u"DUPONT");
  // Printed whole, the teacher keeps them masked.
  LInfosEnveloppe.GetInfoChamp(u"Professeur")->StrContenuChamp(&e, v);
  // The name is looked for first, to be sure that the teacher was really printed before checking
  // what the text leaves out.
  EXPECT_NE(v.find(u"DUPONT"), UString::npos);
  for (UStringView s : {u"1850578006084", u"12E3456789ABC", u"MARTINEZ"})
    EXPECT_EQ(v.find(s), UString::npos);
}

}  // namespace table_sco_professeur_test

}  // namespace tessaron
