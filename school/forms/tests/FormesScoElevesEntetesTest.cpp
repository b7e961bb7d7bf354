// The stored forms of exemptions, dossiers, pupils and letter headers: the
// references by kind, the older layouts, the main header and the converters
// of older files (against services of the tests' own).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "foundation/systeme/ConversionImage.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ImagesRedimensionnees.h"
#include "school/forms/life/FormesScoElevesEntetes.h"
#include "school/forms/structure/FormesScoEntetes.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_EleveFiliere.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"

namespace tessaron {
namespace formes_eleves_entetes_essai {
using namespace essai;

// A 24-bit bitmap of the given size, every pixel of one colour.
std::vector<uint8_t> BitmapUni(int32_t l, int32_t h) {
  // BMP rows are padded to a multiple of four bytes. A width of 33 needs 99 bytes and takes 100,
  // and a width of 4 needs 12 and takes 12, so both the padded and the unpadded case are used
  // below.
  const uint32_t LLigne = static_cast<uint32_t>((l * 3 + 3) / 4 * 4);
  // The pixels start after a 14-byte file header and a 40-byte information header, hence 54. A 33
  // x 17 image takes 54 + 100 * 17 = 1754 bytes.
  const uint32_t LTaille = 54 + LLigne * static_cast<uint32_t>(h);
  std::vector<uint8_t> b(LTaille, 0);
  // Writes the n low bytes of v with the lowest first, the byte order BMP headers use, whatever
  // the order of the host machine.
  auto Ecrire = [&](size_t p, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[p + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  // Only the fields that are not zero are written. The compression field keeps the 0 of the
  // initial fill, which means plain uncompressed pixels.
  Ecrire(2, LTaille, 4);
  Ecrire(10, 54, 4);
  Ecrire(14, 40, 4);
  Ecrire(18, static_cast<uint32_t>(l), 4);
  Ecrire(22, static_cast<uint32_t>(h), 4);
  Ecrire(26, 1, 2);
  Ecrire(28, 24, 2);
  // Pixels are stored blue, green, red, so offset 2 sets the red channel alone. The height is
  // positive, which means bottom row first, but one colour everywhere makes the row order
  // irrelevant. Padding bytes stay at 0.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < l; ++x) b[54 + y * LLigne + x * 3 + 2] = 200;
  return b;
}

// Flattens the whole error tree into one text. The tests search it for fragments, because the
// error of interest may sit below others or beside unrelated ones.
std::string Texte(const IPtr<IErreur>& e) {
  return ArbreErreurs(e);
}

// --- References by kind.

class ReferencesParGenre : public ::testing::Test {
 protected:
  // The base is opened on these three declarations at one fixed version, and each test then
  // converts single records through the form itself, with no file involved.
  ReferencesParGenre()
      : b({&DeclarationDisponibiliteRencontre(), &DeclarationDocJointEleve(),
           &DeclarationElementDossier()}) {
    b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  }
  // Finds a form by its table name. The tests that assert on the result stop there when the name
  // is not known to the base, before using the pointer.
  TNetXi* Forme(const char16_t* ANom) { return b.Net->GetNetTableParNom(ANom); }
  TBaseFormesScoEssai b;
};

// A kind that leads to no table is an error in itself: it is reported although the stored Ident is
// 0, and the rest of the record is still converted.
TEST_F(ReferencesParGenre, RencontreSansGenreSignaleLElementMemeAZero) {
  TNetXi* f = Forme(u"DISPONIBILITERENCONTRE");
  ASSERT_NE(f, nullptr);
  // The three kinds are the explicit "none", the value just past GR_Rencontre and one far beyond
  // it, so that a bound off by one shows up as well.
  for (uint8_t g : {uint8_t{GR_Aucun}, uint8_t{GR_Rencontre + 1}, uint8_t{200}}) {
    SCOPED_TRACE(int{g});
    TypeNetDisponibiliteRencontre s;
    s.GenreElement = g;
    s.IdentElement = 0;
    // Sets the highest and the lowest bit of one word far into the table. Finding both again below
    // shows that the bits are neither dropped nor shifted, even though the reference failed.
    s.Indisponibilites.Mots[44] = 0x80000001u;
    TypeDisponibiliteRencontre m;
    // A number that is not 0 beforehand, so the 0 expected after the call proves that the
    // conversion clears the reference instead of leaving it alone.
    m.NumeroElement = 7;
    IPtr<IErreur> e;
    f->ConvertirEnMemoire(&s, &m, e, 1);
    EXPECT_EQ(m.NumeroElement, 0u);
    EXPECT_NE(Texte(e).find("ElementDuGenreRencontre référencé inexistante"), std::string::npos)
        << Texte(e);
    EXPECT_EQ(m.Indisponibilites.Mots[44], 0x80000001u);
  }
}

// An administrative document has no owner. The stored Ident 99 is ignored without an error, the
// number 5 held in memory is cleared, and writing the record back stores 0.
TEST_F(ReferencesParGenre, DocumentAdministratifSansProprietaireNiErreur) {
  TNetXi* f = Forme(u"DOCJOINTELEVE");
  ASSERT_NE(f, nullptr);
  TypeNetDocJointEleve s;
  s.GenreProprietaire = GPDJE_Administratif;
  s.IdentProprietaire = 99;
  s.LienExterne.NatureDocument = DJ_URL;
  s.LienExterne.AdressePhysique = u"https://exemple.fr/doc";
  TypeDocJointEleve m;
  m.NumeroProprietaire = 5;
  IPtr<IErreur> e;
  f->ConvertirEnMemoire(&s, &m, e, 0);
  // Only the required pupil (0 here) is reported.
  EXPECT_EQ(Texte(e).find("Proprietaire"), std::string::npos) << Texte(e);
  EXPECT_EQ(m.NumeroProprietaire, 0u);
  EXPECT_EQ(m.LienExterne.NatureDocument, DJ_URL);
  EXPECT_EQ(m.LienExterne.AdressePhysique, u"https://exemple.fr/doc");
  // The return trip uses the record just read, so the nature of the link must survive both
  // directions.
  TypeNetDocJointEleve w;
  IPtr<IErreur> e2;
  f->ConvertirEnStockage(&m, &w, e2, 1, 1);
  EXPECT_EQ(w.IdentProprietaire, 0u);
  EXPECT_EQ(w.LienExterne.NatureDocument, uint16_t{DJ_URL});
  // In the writing direction an owner error says "Individu", not "Proprietaire" as in the reading
  // direction, so that is the word that must be missing here.
  EXPECT_EQ(Texte(e2).find("Individu"), std::string::npos) << Texte(e2);
}

// An unknown owner kind is an error both ways with the reference set to 0, but the wording
// differs: the message names the owner when reading and the individual when writing.
TEST_F(ReferencesParGenre, ProprietaireDeGenreInconnuNommeSelonLeSens) {
  TNetXi* f = Forme(u"DOCJOINTELEVE");
  TypeNetDocJointEleve s;
  s.GenreProprietaire = GPDJE_MaitreDeStage + 1;
  s.IdentProprietaire = 3;
  s.LienExterne.NatureDocument = 9;  // out of range: reported, default kept
  TypeDocJointEleve m;
  IPtr<IErreur> e;
  f->ConvertirEnMemoire(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroProprietaire, 0u);
  // The stored 9 never reaches the record: the field keeps the value that a new TypeDocJointEleve
  // holds.
  EXPECT_EQ(m.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_NE(Texte(e).find("ProprietaireDocJointEleve inexistant"), std::string::npos) << Texte(e);
  EXPECT_NE(Texte(e).find("NatureDocument"), std::string::npos);
  // The kind is set again in memory, so the writing direction meets the unknown kind whatever the
  // reading left there.
  m.GenreProprietaire = static_cast<TypeGenreProprietaireDocJointEleve>(GPDJE_MaitreDeStage + 1);
  TypeNetDocJointEleve w;
  IPtr<IErreur> e2;
  f->ConvertirEnStockage(&m, &w, e2, 1, 1);
  EXPECT_EQ(w.IdentProprietaire, 0u);
  EXPECT_NE(Texte(e2).find("Individu inexistant"), std::string::npos) << Texte(e2);
}

// For these three kinds the reference is skipped in both directions. Writing turns the number 12
// into Ident 0, and reading Ident 44 leaves the 12 already in memory. This differs from the
// administrative document above, whose number is cleared.
TEST_F(ReferencesParGenre, ElementsSansReferenceNiLusNiEcrits) {
  TNetXi* f = Forme(u"ELEMENTDOSSIER");
  for (TypeGenreElementDossier g : {GE_AbsenceRepas, GE_AbsenceInternat, GE_PassageInfirmerie}) {
    SCOPED_TRACE(int{g});
    TypeElementDossier m;
    m.GenreElement = g;
    m.NumeroElement = 12;
    TypeNetElementDossier w;
    IPtr<IErreur> e;
    f->ConvertirEnStockage(&m, &w, e, 1, 1);
    EXPECT_EQ(w.IdentElement, 0u);
    // Looks only for a table error placed directly below the heading of the element. Other errors
    // may be present, so the text as a whole is not required to be empty.
    EXPECT_EQ(Texte(e).find("Erreur conversion sérialisation TXiElementDossier\n  Table"),
              std::string::npos);
    TypeNetElementDossier s;
    s.GenreElement = g;
    s.IdentElement = 44;
    TypeElementDossier r;
    r.NumeroElement = 12;
    f->ConvertirEnMemoire(&s, &r, e, 1);
    EXPECT_EQ(r.NumeroElement, 12u);
  }
  // A referenced kind with an unknown element is reported, reference none.
  TypeNetElementDossier s;
  s.GenreElement = GE_Absence;
  s.IdentElement = 44;
  TypeElementDossier r;
  r.NumeroElement = 12;
  IPtr<IErreur> e;
  f->ConvertirEnMemoire(&s, &r, e, 1);
  EXPECT_EQ(r.NumeroElement, 0u);
  EXPECT_NE(Texte(e).find("IDENT = 44"), std::string::npos) << Texte(e);
}

// --- Forms by version.

TEST(FormesElevesEntetes, FormeSelonLaVersionDuFichier) {
  // Each row gives a file version and the form expected for three tables. Pupils change form at
  // every major version from 21 to 24, the GEP pupils only at 22 and the medical dossiers only at
  // 24. Version 20.3 thus takes the pupil form "before 21", and 24.0 the current one, numbered 0.
  struct {
    TypeVersion Version;
    // Forms are compared as constructor values, so the functions that return them must give the
    // same value for the same arguments on each call.
    TNetBase::TConstructeurNetXi Eleve, EleveGEP, Medical;
  } LCas[] = {
      {TypeVersion{20, 3, 0, 0}, FormeEleve(21), FormeEleveGEP(true), FormeDossierMedical(true)},
      {TypeVersion{21, 0, 0, 0}, FormeEleve(22), FormeEleveGEP(true), FormeDossierMedical(true)},
      {TypeVersion{22, 0, 0, 0}, FormeEleve(23), FormeEleveGEP(false), FormeDossierMedical(true)},
      {TypeVersion{23, 5, 0, 0}, FormeEleve(24), FormeEleveGEP(false), FormeDossierMedical(true)},
      {TypeVersion{24, 0, 0, 0}, FormeEleve(0), FormeEleveGEP(false), FormeDossierMedical(false)},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(int{c.Version.VersionMajeure()});
    EXPECT_EQ(ChoisirForme(DeclarationEleve(), c.Version, PCV_NEBRIX), c.Eleve);
    EXPECT_EQ(ChoisirForme(DeclarationEleveGEP(), c.Version, PCV_NEBRIX), c.EleveGEP);
    EXPECT_EQ(ChoisirForme(DeclarationDossierMedical(), c.Version, PCV_NEBRIX), c.Medical);
  }
}

// Each converter of older files is registered below its version only.
TEST(FormesElevesEntetes, ConvertisseursSelonLaVersion) {
  // Each converter is tried on both sides of its limit. Version 21.9 still registers the dossier
  // converter and 22.0 no longer does, so only versions strictly below the limit count.
  struct {
    const TDeclarationTableStockee* Declaration;
    TypeVersion Version;
    const char16_t* Nom;
    bool Attendu;
  } LCas[] = {
      {&DeclarationDossier(), TypeVersion{21, 9, 0, 0},
       u"C_Cvt_TypeGenreDossierPourDossierSCOAvant22", true},
      {&DeclarationDossier(), TypeVersion{22, 0, 0, 0},
       u"C_Cvt_TypeGenreDossierPourDossierSCOAvant22", false},
      {&DeclarationEleve(), TypeVersion{23, 5, 0, 0}, u"C_Cvt_FiliereEleveAvant24", true},
      {&DeclarationEleve(), TypeVersion{24, 0, 0, 0}, u"C_Cvt_FiliereEleveAvant24", false},
      {&DeclarationEntete(), TypeVersion{21, 0, 0, 0}, u"ConversionEnteteAvant22_0_0", true},
      {&DeclarationEntete(), TypeVersion{22, 0, 0, 0}, u"ConversionEnteteAvant22_0_0", false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom) + " " + std::to_string(c.Version.VersionMajeure()));
    // The base holds just the table of the row. The declaration then fills an empty dictionary, so
    // a name found there can only come from that declaration.
    TBaseFormesScoEssai b({c.Declaration});
    b.Instancier(c.Version, PCV_NEBRIX);
    TDictionnaireConvertisseurs d;
    c.Declaration->Convertisseurs(*b.Net, d);
    EXPECT_EQ(d.ContainsKey(c.Nom), c.Attendu);
  }
}

// --- Pupils: the older layouts through the file base.

class ElevesAnciens : public ::testing::Test {
 protected:
  // A pupil with its two required logins and an optional third one, a photo
  // and a VoviVev link when the tables allow them.
  uint32_t CreerEleve(TBaseFormesScoEssai& b) {
    // The targets must exist first: the logins are fetched by rank just below, and ranks 1 to 3
    // are the three that CreerCibles adds.
    const uint32_t LRegime = CreerCibles(b);
    TypeAuthentifiant a;
    b.Xi()->XiAuthentifiant()->ValeursParDefaut(a);
    const uint32_t n1 = b.Xi()->XiAuthentifiant()->NumeroDeRang(1);
    const uint32_t n2 = b.Xi()->XiAuthentifiant()->NumeroDeRang(2);
    const uint32_t n3 = b.Xi()->XiAuthentifiant()->NumeroDeRang(3);
    TypeEleve r;
    b.Xi()->XiEleve()->ValeursParDefaut(r);
    r.Nom = u"Durand";
    r.NumeroAuthentifiant = n1;
    r.NumeroAuthentifiantENT = n2;
    r.NumeroAuthentifiantIManuel = n3;
    // These fields are filled so that a layout which drops or shifts one of them is noticed when
    // the pupil is read back. The test checks most of them one by one.
    r.Attestations.APER = TE_Oui;
    r.NumeroSecuriteSociale.Numero = u"1850575123456";
    r.RegimeHebdomadaire[2] = TypeRepasEleve{RepasMidi};
    r.NumeroChambre = u"12";
    r.ScolariteActive.NumeroRegimeSortie = LRegime;
    return b.Xi()->XiEleve()->CreerArticle(r);
  }
  // The exit regime and three logins, created in the same order in every
  // base so that they take the same Idents.
  static uint32_t CreerCibles(TBaseFormesScoEssai& b) {
    TypeRegimeSortie LRegime;
    const uint32_t n = b.Xi()->XiRegimeSortie()->CreerArticle(LRegime);
    TypeAuthentifiant a;
    b.Xi()->XiAuthentifiant()->ValeursParDefaut(a);
    for (int i = 0; i < 3; ++i) b.Xi()->XiAuthentifiant()->CreerArticle(a);
    return n;
  }
};

// Writes a pupil with one layout and reads it back with the same layout in a second base. Fields
// the layout has must return, and fields it lacks must not.
TEST_F(ElevesAnciens, ChaqueDispositionSeRelitDansLaMemoire) {
  // The layout before 24 keeps the three fields. The one before 23 loses the IManuel login, and
  // those before 22 and 21 lose the social security number and the room as well.
  struct {
    int Avant;  // 0: current
    bool IManuel, Secu, Chambre;
  } LCas[] = {{0, true, true, true},
              {24, true, true, true},
              {23, false, true, true},
              {22, false, false, false},
              {21, false, false, false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Avant);
    // Works on copies of the declaration. With the older forms removed, the form under test is the
    // only one left to choose, although the base is opened at version 24.
    TDeclarationTableStockee d = DeclarationEleve();
    d.FormesAnciennes.clear();
    d.FormeCourante = FormeEleve(c.Avant, true);
    TDeclarationTableStockee dl = DeclarationEleve();
    // The reading side takes the form without the second argument, as the version table does,
    // while the writing side passes true.
    dl.FormesAnciennes.clear();
    dl.FormeCourante = FormeEleve(c.Avant);
    std::vector<uint8_t> LSection;
    // Only the section bytes and the Ident leave the block below. The writing base is destroyed
    // before the reading base is built, so nothing can pass between them in memory.
    uint32_t LIdent = 0;
    {
      TBaseFormesScoEssai b({&d});
      b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
      const uint32_t n = CreerEleve(b);
      // The number belongs to one base, while the Ident is what the file keeps. The pupil is
      // therefore looked up by Ident in the second base.
      LIdent = b.Xi()->XiEleve()->GetIdent(n);
      LSection = b.EcrireSection(u"ELEVE");
    }
    TBaseFormesScoEssai b({&dl});
    b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
    // Must come before the section is read: the stored references are Idents, and the same
    // creation order gives the exit regime and the logins the Idents they had in the writing base.
    CreerCibles(b);
    EXPECT_EQ(b.LireSection(u"ELEVE", LSection.data(), LSection.size()), UString());
    const uint32_t n = b.Xi()->XiEleve()->GetNumeroParIdent(LIdent);
    ASSERT_NE(n, 0u);
    TypeEleve r;
    ASSERT_TRUE(b.Xi()->XiEleve()->Lire(n, r));
    EXPECT_EQ(r.Nom, u"Durand");
    EXPECT_EQ(r.Attestations.APER, TE_Oui);
    EXPECT_EQ(r.RegimeHebdomadaire[2], TypeRepasEleve{RepasMidi});
    // Comparing the test with the flag checks both ways: a field must be there when the layout has
    // it and missing when it does not.
    EXPECT_EQ(r.NumeroAuthentifiantIManuel != 0, c.IManuel);
    EXPECT_EQ(r.NumeroSecuriteSociale.Numero == u"1850575123456", c.Secu);
    EXPECT_EQ(r.NumeroChambre == u"12", c.Chambre);
    EXPECT_NE(r.NumeroAuthentifiant, 0u);
  }
}

TEST(FormesElevesEntetes, AvantVingtDeuxLaPhotoEstEffaceeMemeEnModeUn) {
  TBaseFormesScoEssai b({&DeclarationEleve()});
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"ELEVE");
  ASSERT_NE(f, nullptr);
  // The structure must fit the form chosen by the version above. Version 21.0 takes the pupil form
  // "before 22", hence this type, and the form gets only its address.
  TypeNetEleveAvant22 s;
  TypeEleve m;
  // Both numbers start at non-zero values to tell the two outcomes apart: the photo is reset to 0,
  // while the stream keeps its 3.
  m.NumeroFichierExternePhoto = 4;
  m.NumeroFiliere = 3;
  IPtr<IErreur> e;
  f->ConvertirEnMemoire(&s, &m, e, 1);
  EXPECT_EQ(m.NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(m.NumeroFiliere, 3u);
  // The three required references at 0 are reported.
  const std::string t = Texte(e);
  EXPECT_NE(t.find("TXiRegimeSortie"), std::string::npos) << t;
  EXPECT_NE(t.find("TXiAuthentifiant"), std::string::npos) << t;
}

// The older layouts leave the fields they lack as the record holds them.
TEST(FormesElevesEntetes, FormesAnciennesGardentLesChampsAbsents) {
  {
    TBaseFormesScoEssai b({&DeclarationDossierMedical()});
    // Version 23.1 selects the medical form from before 24, which has no confidential flag. The
    // true set below must therefore survive the conversion.
    b.Instancier(TypeVersion{23, 1, 0, 0}, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(u"DOSSIERMEDICAL");
    TypeNetDossierMedicalScoAvant24 s;
    s.NomMedecin = u"Dr Martin";
    TypeDossierMedical m;
    m.Confidentiel = true;
    IPtr<IErreur> e;
    f->ConvertirEnMemoire(&s, &m, e, 0);
    EXPECT_TRUE(m.Confidentiel);
    EXPECT_EQ(m.NomMedecin, u"Dr Martin");
    EXPECT_FALSE(e);
  }
  {
    TBaseFormesScoEssai b({&DeclarationEleveGEP()});
    // Version 21.4 selects the GEP form from before 22. Its layout has the leaving date but not
    // the entry date, so 45000 comes from the file and 44000 stays from memory.
    b.Instancier(TypeVersion{21, 4, 0, 0}, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(u"ELEVEGEP");
    TypeNetEleveGEPAvant22 s;
    s.Nom = u"Martin";
    s.DateSortieEtablissement = TDateTime(45000);
    TypeEleveGEP m;
    m.DateEntreeEtablissement = TDateTime(44000);
    IPtr<IErreur> e;
    f->ConvertirEnMemoire(&s, &m, e, 0);
    EXPECT_EQ(m.DateEntreeEtablissement, TDateTime(44000));
    EXPECT_EQ(m.DateSortieEtablissement, TDateTime(45000));
    EXPECT_EQ(m.Nom, u"Martin");
    // Its required references at 0 are reported.
    EXPECT_NE(Texte(e).find("TXiEtablissementBase"), std::string::npos) << Texte(e);
    EXPECT_NE(Texte(e).find("TXiRegimeSortie"), std::string::npos) << Texte(e);
  }
}

// --- Converters, against services of the tests' own.

struct TJournal {
  // One line for each service call, made of the method name and a number, in call order.
  std::vector<std::string> Appels;
  // Record numbers for which a service call must fail. The tests use it to check that one failure
  // does not stop a converter.
  std::set<uint32_t> Refus;
  // The call is recorded before the refusal is thrown, so refused calls count in Appels too. The
  // services call this before touching the base, which leaves a refused record unchanged.
  void Noter(const std::string& s, uint32_t n) {
    Appels.push_back(s + " " + std::to_string(n));
    if (Refus.contains(n)) throw Exception(u"refusé");
  }
};

// One object stands for all the services the converters call. Most methods come from the
// TNonApplicable bases; the few overridden here log the call and then write straight to the tables
// of the test base.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceDossier,
                       public TNonApplicable_IServiceEnteteCP,
                       public TNonApplicable_IServiceEntete,
                       public virtual IServiceEleveFiliere,
                       public virtual IClasseDEleveSurAnnee {
 public:
  // The using declarations below are needed because several bases declare methods of the same
  // names, and because the CreerSurModele for headers would otherwise hide the one for dossiers.
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceDossier, IServiceEntete, IServiceEleveFiliere, IClasseDEleveSurAnnee)
  using TNonApplicable_IServiceDossier::Supprimer;
  using TNonApplicable_IServiceDossier::SupprimerTableau;
  using TNonApplicable_IServiceEntete::Supprimer;
  using TNonApplicable_IServiceEntete::SupprimerTableau;
  // Keeps plain pointers to the base and the journal and owns neither, so both must outlive any
  // call.
  TServicesEssai(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  using TNonApplicable_IServiceDossier::CreerSurModele;
  void Modifier(uint32_t n, TypeDossier& r) override {
    J->Noter("Dossier.Modifier", n);
    B->XiDossier()->Modifier(n, r);
  }
  // The header has no number yet, so the call is logged with 0, and a 0 in Refus would refuse
  // every creation. The number is assigned only once the record exists.
  void CreerSurModele(TypeEntete& r, uint32_t& n) override {
    J->Noter("Entete.CreerSurModele", 0);
    n = B->XiEntete()->CreerArticle(r);
  }
  void ModifierSurModele(uint32_t n, TypeEntete& r) override {
    J->Noter("Entete.ModifierSurModele", n);
    B->XiEntete()->Modifier(n, r);
  }
  // Reads the whole pupil, changes the stream alone and writes it back, so the other fields keep
  // their values.
  void ModifierNumeroFiliere(uint32_t n, uint32_t f) override {
    J->Noter("Eleve.ModifierNumeroFiliere", n);
    TypeEleve r;
    B->XiEleve()->Lire(n, r);
    r.NumeroFiliere = f;
    B->XiEleve()->Modifier(n, r);
  }
  // Returns 0 for a pupil without a class. The test for presence comes first because indexing the
  // map directly would insert an entry.
  uint32_t ClasseDEleveSurAnnee(uint32_t n) override {
    return Classes.contains(n) ? Classes[n] : 0;
  }
  // Class number by pupil number, filled by the test before the converter runs.
  std::map<uint32_t, uint32_t> Classes;

 private:
  TBaseXiSco* B;
  TJournal* J;
};

// A proxy reduced to holding a service under an interface identifier. Invoquer does nothing, so a
// call sent through it would have no effect; the converters have to use the service object itself.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& g) : TProxyServiceInvocable(g, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class ConvertisseursElevesEntetes : public ::testing::Test {
 protected:
  ConvertisseursElevesEntetes() {
    S = Nouveau<TServicesEssai>(&*Base, &Journal);
    // Four proxies, one for each identifier, share the one service object, so all calls land in
    // the same journal.
    for (const TGUID& g : {IServiceDossier::IID, IServiceEntete::IID, IServiceEleveFiliere::IID,
                           IClasseDEleveSurAnnee::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      // The object has several interface bases, so the cast names one of them as the way to
      // IInterface. The pointer is the same in all four proxies, whatever identifier each was made
      // with.
      p->SetService(IPtr<IInterface>(static_cast<IServiceDossier*>(S.get())));
      Proxies.AjouterProxy(p);
    }
    // The base keeps the address of the list, not a list of its own to fill, so the list must live
    // as long as it is attached.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
  }
  // Members are destroyed in reverse order, so the list goes before the base. Detaching it here
  // keeps the base from holding a dead pointer in between.
  ~ConvertisseursElevesEntetes() override { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }
  // Runs one converter and returns what it reported as text. A refused record ends up in this
  // text, not in an exception thrown at the test.
  std::string Executer(TConvertisseurBaseScoPostLecture& c) {
    IPtr<IErreur> e;
    c.Convertir(e);
    return Texte(e);
  }

  // Declared first so that it is built before the service that points to it and destroyed after
  // it.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  IPtr<TServicesEssai> S;
};

// Runs the converter over one dossier of each category, with one refused. The others must still be
// converted, and the refused one must keep its old value.
TEST_F(ConvertisseursElevesEntetes, CategoriesAvant22DecaleesEtChaqueDossierGarde) {
  struct {
    // From CD_Absenteisme on, each category takes the value read in the next row: absenteeism
    // becomes health, health becomes social, and so on until CD_Stage becomes none. Behaviour and
    // none stay as they are.
    TypeGenreCategorieDossier Lue, Attendue;
  } LCas[] = {{CD_Comportement, CD_Comportement},
              {CD_Absenteisme, CD_Sante},
              {CD_Sante, CD_Social},
              {CD_Social, CD_Divers},
              {CD_Divers, CD_Stage},
              {CD_Stage, CD_Aucun},
              {CD_Aucun, CD_Aucun}};
  // The pupil and the object that a dossier requires.
  TypeAuthentifiant a;
  Base->XiAuthentifiant()->ValeursParDefaut(a);
  TypeEleve e;
  Base->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"E";
  // The two required logins are separate records, created before the pupil because it stores their
  // numbers.
  e.NumeroAuthentifiant = Base->XiAuthentifiant()->CreerArticle(a);
  e.NumeroAuthentifiantENT = Base->XiAuthentifiant()->CreerArticle(a);
  const uint32_t LEleve = Base->XiEleve()->CreerArticle(e);
  TypeObjetDossier o;
  o.Libelle = u"Insulte";
  const uint32_t LObjet = Base->XiObjetDossier()->CreerArticle(o);
  std::vector<uint32_t> n;
  for (const auto& c : LCas) {
    TypeDossier d;
    d.NumeroEleve = LEleve;
    d.NumeroObjetDossier = LObjet;
    d.GenreCategorieDossier = c.Lue;
    // Created through the table and not the service, so the journal is still empty when the
    // converter starts.
    n.push_back(Base->XiDossier()->CreerArticle(d));
  }
  // The third dossier, read as CD_Sante, is refused. It must stay CD_Sante while those after it
  // move on.
  Journal.Refus = {n[2]};
  auto c = Nouveau<TConvertisseurTypeGenreCategoriePourDossierSCOAvant22>(&*Base);
  const std::string t = Executer(*c);
  EXPECT_NE(t.find("refusé"), std::string::npos) << t;
  // Seven dossiers give seven calls: the refused one is counted, and so are the two whose category
  // does not change.
  EXPECT_EQ(Journal.Appels.size(), n.size());
  for (size_t i = 0; i < n.size(); ++i) {
    TypeDossier d;
    Base->XiDossier()->Lire(n[i], d);
    EXPECT_EQ(d.GenreCategorieDossier, i == 2 ? LCas[i].Lue : LCas[i].Attendue) << i;
  }
}

TEST_F(ConvertisseursElevesEntetes, ChaqueEleveRecoitLaFiliereDeSaClasse) {
  // A class of a stream, with the records its required references name.
  TypeFiliere LFiliere;
  // Records are created from the bottom up, since each CreerArticle returns the number that the
  // next record stores.
  LFiliere.LibelleCourt = u"GEN";
  const uint32_t LNumeroFiliere = Base->XiFiliere()->CreerArticle(LFiliere);
  TypeEtablissement LEtab;
  Base->XiEtablissement()->ValeursParDefaut(LEtab);
  TypeEntete LEntete;
  TypeEtablissementBase LEtabBase;
  Base->XiEtablissementBase()->ValeursParDefaut(LEtabBase);
  LEtabBase.NumeroEtablissement = Base->XiEtablissement()->CreerArticle(LEtab);
  LEtabBase.NumeroEnteteParDefaut = Base->XiEntete()->CreerArticle(LEntete);
  TypeMaquetteReleve LMaquette;
  Base->XiMaquetteReleve()->ValeursParDefaut(LMaquette);
  LMaquette.Libelle = u"Relevé";
  // The statement model reuses the default header of the establishment, so a single header
  // satisfies both references.
  LMaquette.NumeroEntete = LEtabBase.NumeroEnteteParDefaut;
  TypeContraintesClasse LContraintes;
  Base->XiContraintesClasse()->ValeursParDefaut(LContraintes);
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  k.NumeroContraintes = Base->XiContraintesClasse()->CreerArticle(LContraintes);
  k.NumeroEtablissementBase = Base->XiEtablissementBase()->CreerArticle(LEtabBase);
  k.NumeroMaquetteReleve = Base->XiMaquetteReleve()->CreerArticle(LMaquette);
  k.NumeroFiliere = LNumeroFiliere;
  const uint32_t LClasse = Base->XiClasse()->CreerArticle(k);
  TypeAuthentifiant a;
  Base->XiAuthentifiant()->ValeursParDefaut(a);
  std::vector<uint32_t> n;
  // Three cases: pupil 0 has a class but will be refused, pupil 1 has a stream but no class, and
  // pupil 2 has a class and no stream yet.
  for (int i = 0; i < 3; ++i) {
    TypeEleve r;
    Base->XiEleve()->ValeursParDefaut(r);
    r.Nom = DepuisUtf8("E" + std::to_string(i));
    r.NumeroAuthentifiant = Base->XiAuthentifiant()->CreerArticle(a);
    r.NumeroAuthentifiantENT = Base->XiAuthentifiant()->CreerArticle(a);
    r.NumeroFiliere = i == 1 ? LNumeroFiliere : 0;
    n.push_back(Base->XiEleve()->CreerArticle(r));
  }
  // Pupil 1 is left out on purpose: the service then answers 0 for its class, and the stream it
  // already had must be removed.
  S->Classes = {{n[0], LClasse}, {n[2], LClasse}};
  Journal.Refus = {n[0]};
  auto c = Nouveau<TConvertisseurNumeroFiliereAvant24>(&*Base);
  const std::string t = Executer(*c);
  EXPECT_NE(t.find("refusé"), std::string::npos) << t;
  TypeEleve r;
  Base->XiEleve()->Lire(n[0], r);
  EXPECT_EQ(r.NumeroFiliere, 0u);  // refused: unchanged
  Base->XiEleve()->Lire(n[1], r);
  EXPECT_EQ(r.NumeroFiliere, 0u);  // no class: none
  Base->XiEleve()->Lire(n[2], r);
  // Pupil 2 comes after the refused one, so its new stream also shows that the converter went on.
  EXPECT_EQ(r.NumeroFiliere, LNumeroFiliere);
  // Every pupil was given to the service, the refused one included.
  EXPECT_EQ(Journal.Appels.size(), 3u);
}

// Of three headers, the empty logo is skipped, the unreadable one is reported and kept byte for
// byte, and the bitmap is replaced by a JPEG of the same size.
TEST_F(ConvertisseursElevesEntetes, LogosBitmapEnJPEGEtLogoIlliblePasse) {
  auto Creer = [&](std::vector<uint8_t> ALogo) {
    TypeEntete r;
    r.Logo = std::move(ALogo);
    return Base->XiEntete()->CreerArticle(r);
  };
  const uint32_t LVide = Creer({});
  // Starts with the bitmap signature but ends long before a full header, so it is recognised by
  // its first bytes and then fails to decode.
  const uint32_t LCasse = Creer({'B', 'M', 1, 2, 3});
  // A width of 33 needs one padding byte in each row, which a decoder that ignores padding would
  // misread.
  const uint32_t LBitmap = Creer(BitmapUni(33, 17));
  auto c = Nouveau<TConvertisseurEnteteAvant22>(&*Base);
  const std::string t = Executer(*c);
  // The message must contain the number of the failing header, so that a reader can find it.
  EXPECT_NE(t.find(std::to_string(LCasse)), std::string::npos) << t;
  TypeEntete r;
  Base->XiEntete()->Lire(LVide, r);
  EXPECT_TRUE(r.Logo.empty());
  Base->XiEntete()->Lire(LCasse, r);
  EXPECT_EQ(r.Logo, (std::vector<uint8_t>{'B', 'M', 1, 2, 3}));
  Base->XiEntete()->Lire(LBitmap, r);
  int32_t l = 0, h = 0;
  // The size is read from the converted bytes. This also proves they are a JPEG, since the old
  // bitmap bytes would not pass.
  ASSERT_TRUE(DimensionsJPEG(r.Logo.data(), r.Logo.size(), l, h));
  EXPECT_EQ(l, 33);
  EXPECT_EQ(h, 17);
  // The empty logo is never given to the service.
  for (const std::string& a : Journal.Appels)
    EXPECT_NE(a, "Entete.ModifierSurModele " + std::to_string(LVide));
}

TEST_F(ConvertisseursElevesEntetes, UnSeulEntetePrincipal) {
  auto g = Nouveau<TGestionnaireArticlesInitiauxEntete>(&*Base);
  // Called with true, the method creates nothing. Called twice with false, it creates a single
  // header, so the second call must notice the first one's work.
  g->CreerArticlesInitiaux(true);
  EXPECT_EQ(Base->XiEntete()->NbArticles(), 0);
  g->CreerArticlesInitiaux(false);
  g->CreerArticlesInitiaux(false);
  ASSERT_EQ(Base->XiEntete()->NbArticles(), 1);
  const uint32_t n = Base->XiEntete()->NumeroDeRang(1);
  TypeEntete r;
  Base->XiEntete()->Lire(n, r);
  EXPECT_EQ(r.Libelle, u"Principal");
  EXPECT_EQ(r.OrigineCreation, OCE_Pre_Principal);
  // The table itself must name this header as its default, not merely contain it.
  EXPECT_EQ(Base->XiEntete()->NumeroEnteteParDefaut(), n);
}

// --- Image bytes by extension.

TEST(ImageVersJPEG, SelonLExtension) {
  const std::vector<uint8_t> LBitmap = BitmapUni(4, 3);
  // The capital letters check that the extension is matched without regard to case.
  const std::vector<uint8_t> LJpeg = ImageVersJPEG(LBitmap, u".BMP");
  int32_t l = 0, h = 0;
  ASSERT_TRUE(DimensionsJPEG(LJpeg.data(), LJpeg.size(), l, h));
  EXPECT_EQ(l, 4);
  EXPECT_EQ(h, 3);
  // A .jpg image comes back with identical bytes: it is not decoded and encoded again, which would
  // lose quality.
  EXPECT_EQ(ImageVersJPEG(LJpeg, u".jpg"), LJpeg);
  try {
    ImageVersJPEG(LBitmap, u".tif");
    // Reached only when no exception was thrown, which would otherwise let the test pass
    // unnoticed.
    ADD_FAILURE();
  } catch (const EImageInvalide& e) {
    EXPECT_EQ(e.Message(), u"Extension non gérée");
  }
  // The extension alone is not enough: three bytes that are not a PNG fail under .png with the
  // same exception type.
  EXPECT_THROW(ImageVersJPEG({1, 2, 3}, u".png"), EImageInvalide);
  EXPECT_THROW(ImageVersJPEG(LBitmap, u".jpeg"), EImageInvalide);
}

// A PNG image of 3 x 2 (red, green, blue on each row), and the same header
// declaring 100,000 x 100,000.
const std::vector<uint8_t> KPngRvb{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12,
    0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xc0, 0x00, 0xc1, 0x70, 0x16, 0x00, 0x3b, 0xd8, 0x05, 0xfb, 0xde, 0x10, 0x37,
    0x65, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::vector<uint8_t> KPngImmense{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x01, 0x86, 0xa0, 0x00, 0x01, 0x86, 0xa0, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x27, 0x30, 0x9c, 0x9f, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x60, 0x60, 0x60, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0xf6, 0x17, 0x38,
    0x55, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(ImageVersJPEG, PNGDecodeeDansSesLimites) {
  // Pixels hold red, green and blue in turn, rows from the top. Index 4 is the green of pixel 1 (1
  // * 3 + 1), and 17 is the blue of the last pixel ((3 + 2) * 3 + 2).
  const TImageRVB i = DecoderPNG(KPngRvb.data(), KPngRvb.size());
  ASSERT_EQ(i.Largeur, 3);
  ASSERT_EQ(i.Hauteur, 2);
  EXPECT_EQ(i.Pixels[0], 255);   // red
  EXPECT_EQ(i.Pixels[4], 255);   // green
  EXPECT_EQ(i.Pixels[17], 255);  // blue, second row
  const std::vector<uint8_t> j = ImageVersJPEG(KPngRvb, u".png");
  int32_t l = 0, h = 0;
  ASSERT_TRUE(DimensionsJPEG(j.data(), j.size(), l, h));
  EXPECT_EQ(l, 3);
  EXPECT_EQ(h, 2);
  // The declared size would need 100,000 * 100,000 * 3 bytes, about 30 GB, from a file of a few
  // dozen bytes. It has to end in the image exception, not in a failed allocation.
  EXPECT_THROW(DecoderPNG(KPngImmense.data(), KPngImmense.size()), EImageInvalide);
  // Cuts at nothing, after the 8-byte signature, after the header chunk (8 + 25) and inside the
  // compressed data: the last 20 bytes are the 12 of the end chunk, a 4-byte checksum and 4 bytes
  // of data.
  for (size_t n : {size_t{0}, size_t{8}, size_t{33}, KPngRvb.size() - 20})
    EXPECT_THROW(DecoderPNG(KPngRvb.data(), n), EImageInvalide) << n;
}

// A GIF image of 3 x 2 over a four-colour table (red, green, blue, black):
// red, green, blue on the first row, blue, green and a transparent pixel on
// the second; and a screen declaring 60,000 x 60,000.
const std::vector<uint8_t> KGifRvb{0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf1,
                                   0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff,
                                   0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x03, 0x00,
                                   0x2c, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02,
                                   0x04, 0x44, 0x28, 0x31, 0x2b, 0x00, 0x3b};
const std::vector<uint8_t> KGifImmense{
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x60, 0xea, 0x60, 0xea, 0xf1, 0x00, 0x00, 0xff,
    0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

TEST(ImageVersJPEG, GIFDecodeeDansSesLimites) {
  const TImageRVB i = DecoderGIF(KGifRvb.data(), KGifRvb.size());
  ASSERT_EQ(i.Largeur, 3);
  ASSERT_EQ(i.Hauteur, 2);
  // The last pixel is the transparent one. It comes out white, a colour the table does not
  // contain, because the result has no alpha channel.
  const std::vector<uint8_t> LAttendus{255, 0, 0,   0, 255, 0, 0,   0,   255,
                                       0,   0, 255, 0, 255, 0, 255, 255, 255};
  EXPECT_EQ(i.Pixels, LAttendus);
  const std::vector<uint8_t> j = ImageVersJPEG(KGifRvb, u".GIF");
  int32_t l = 0, h = 0;
  ASSERT_TRUE(DimensionsJPEG(j.data(), j.size(), l, h));
  EXPECT_EQ(l, 3);
  EXPECT_EQ(h, 2);
  // A screen of 60,000 x 60,000 would take 10.8 billion bytes at three per pixel, so it is refused
  // like the huge PNG.
  EXPECT_THROW(DecoderGIF(KGifImmense.data(), KGifImmense.size()), EImageInvalide);
  // Cuts at nothing, after the 6-byte signature, after the screen descriptor at 13, inside the
  // image descriptor at 40 and inside the compressed data. Each must throw and not return a partly
  // filled image.
  for (size_t n : {size_t{0}, size_t{6}, size_t{13}, size_t{40}, KGifRvb.size() - 4})
    EXPECT_THROW(DecoderGIF(KGifRvb.data(), n), EImageInvalide) << n;
}

// --- Picture rescaling.

TImageWIC ImageUnie(int32_t l, int32_t h) {
  TImageWIC r;
  r.Image.Largeur = l;
  r.Image.Hauteur = h;
  r.Image.Pixels.assign(static_cast<size_t>(l) * static_cast<size_t>(h) * 3, 90);
  r.Format = wifPng;
  return r;
}

TEST(ImagesRedimensionnees, ProportionsArrondiesAuPairLePlusProche) {
  struct {
    int32_t L, H;
    bool ParLargeur;
    // One side is given and the other follows in proportion: 480 * 320 / 640 = 240, and 200 * 240
    // / 600 = 80. For 3 x 2 at width 5 the height is 3.33, so 3. For 4 x 2 it is exactly 2.5 and
    // becomes 2, where rounding halves up would give 3.
    int32_t Valeur, LAttendue, HAttendue;
  } LCas[] = {{640, 480, true, 320, 320, 240},
              {200, 600, false, 240, 80, 240},
              {3, 2, true, 5, 5, 3},
              {4, 2, true, 5, 5, 2}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.L << "x" << c.H);
    TImageWIC i = ImageUnie(c.L, c.H);
    EXPECT_TRUE(c.ParLargeur ? RedimensionnerImageWICSelonLargeur(&i, c.Valeur)
                             : RedimensionnerImageWICSelonHauteur(&i, c.Valeur));
    EXPECT_EQ(i.Image.Largeur, c.LAttendue);
    EXPECT_EQ(i.Image.Hauteur, c.HAttendue);
    // The pixel buffer must be resized together with the dimensions, still without row padding.
    EXPECT_EQ(i.Image.Pixels.size(), static_cast<size_t>(c.LAttendue * c.HAttendue * 3));
  }
}

TEST(ImagesRedimensionnees, MemeTailleOuRefusLaissentLImage) {
  TImageWIC i = ImageUnie(6, 4);
  // False means that nothing was done: the picture already has this size, or there is no picture.
  // Neither case is an error.
  EXPECT_FALSE(RedimensionnerImageWIC(&i, 6, 4));
  EXPECT_FALSE(RedimensionnerImageWIC(nullptr, 6, 4));
  // A zero side, a side of 10001, and 9000 x 9000, which is 81 million pixels. Unlike the cases
  // above, these throw.
  for (auto [l, h] : {std::pair{0, 4}, std::pair{10001, 4}, std::pair{9000, 9000}}) {
    try {
      RedimensionnerImageWIC(&i, l, h);
      ADD_FAILURE() << l << "x" << h;
    } catch (const Exception& e) {
      EXPECT_NE(VersUtf8(e.Message()).find("WINCODEC_ERR_INVALIDPARAMETER"), std::string::npos);
    }
    // Checked after each refusal: the size must be rejected before the picture is touched.
    EXPECT_EQ(i.Image.Largeur, 6);
    EXPECT_EQ(i.Image.Hauteur, 4);
  }
  // Forcing replaces a known format such as PNG, but a picture marked wifOther keeps its mark.
  ForcerFormatImageWIC(&i, wifJpeg);
  EXPECT_EQ(i.Format, wifJpeg);
  i.Format = wifOther;
  ForcerFormatImageWIC(&i, wifJpeg);
  EXPECT_EQ(i.Format, wifOther);
}

TEST(ImagesRedimensionnees, NomsDesCodes) {
  // Checks the whole message once; the table below then checks only the name inside the brackets.
  EXPECT_EQ(
      LibelleErreurWinCodec(0x80070057u),
      u"Erreur lors de l'utilisation de windowscodecs.dll (ERR WINCODEC_ERR_INVALIDPARAMETER)");
  // Names are found by exact code. 0x88982F06 lies between two named codes and is still unknown,
  // as is 0.
  struct {
    uint32_t Code;
    const char* Nom;
  } LCas[] = {{2200, "FACILITY_WINCODEC_ERR"},
              {8192, "WINCODEC_ERR_BASE"},
              {0x88982F04u, "WINCODEC_ERR_WRONGSTATE"},
              {0x88982F95u, "WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
              {0x88982F06u, "Unknown WinCodec Error"},
              {0, "Unknown WinCodec Error"}};
  // The search includes both brackets, so a name that is only part of a longer one does not match.
  for (const auto& c : LCas)
    EXPECT_NE(VersUtf8(LibelleErreurWinCodec(c.Code)).find(std::string("(ERR ") + c.Nom + ")"),
              std::string::npos)
        << c.Code;
}

TEST(ImagesRedimensionnees, FichierAbsentSansImageNiErreur) {
  // A missing file gives a null picture and no exception, so callers have to test the result
  // before using it.
  EXPECT_EQ(ChargerImageWIC(u"/nonexistent/h87/logo.bmp"), nullptr);
}

}  // namespace formes_eleves_entetes_essai
}  // namespace tessaron
