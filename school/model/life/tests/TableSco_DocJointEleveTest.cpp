// The documents attached to pupils: labels distinct per pupil, owners by
// kind; a document once per event; the stored paths of a kind of event,
// sorted, once, web links left out; the pupil's folder name; and a stored
// path that would leave its folder, refused by the opener and never read.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "school/model/life/tests/BaseVieScolaireEssai.h"
#include "school/model/settings/Type_GestionFichiersExternes.h"

namespace tessaron {

namespace table_sco_doc_joint_eleve_test {

using namespace base_vie_scolaire_essai;
using V = std::vector<uint32_t>;
using T = std::vector<UString>;

// Checks documents, their links to events and the external files behind them. Fichier makes a file
// record, Document takes its number, and Lien ties the document's number to an event, so a test
// calls them in that order. Most tests work on records alone. The last one gives the file table a
// configuration whose folder is on disk, and compares what is stored with what may be opened.
constexpr uint32_t CGenreDocumentsEssai = 13;

// The documents' kind in "<base>/docs".
class TConfigurationDocumentsEssai : public TObjetInterfacable,
                                     public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationDocumentsEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  explicit TConfigurationDocumentsEssai(UString ABase) : TObjetInterfacable(true) {
    // FGenres is already built by its member initializer, so it can be emptied and filled here.
    Initialiser(ABase);
  }
  ~TConfigurationDocumentsEssai() override { FGenres->Detruire(); }
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
    TObjetInterfacable* v = nullptr;
    // Only kind 13 has an entry; another kind gives nullptr instead of an exception.
    return FGenres->PremiereValeurDeCle(AGenre, v) ? static_cast<TInfosGenreFichierExterne*>(v)
                                                   : nullptr;
  }
  TAssociationCardinalObjet* InfosGenres() override { return FGenres; }
  void Initialiser(const UString& ARepertoireBase) override {
    FBase = ARepertoireBase;
    // Emptied first, so that a second call with another base leaves no entry for the old one.
    FGenres->Vider();
    FGenres->SetValeur(CGenreDocumentsEssai, CreerNonCompte<TInfosGenreFichierExterne>(
                                                 CGenreDocumentsEssai, ARepertoireBase, u"docs"));
  }
  // The suffix is joined without a separator: a base "x/base" gives "x/base_SysTransaction", a
  // folder beside the base and not inside it.
  UString RepertoireTransaction() override { return FBase + u"_SysTransaction"; }

 private:
  UString FBase;
  TAssociationCardinalObjet* FGenres = CreerNonCompte<TAssociationCardinalObjet>(true, false);
};

class TInstanciateurDocumentsEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurDocumentsEssai, TInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurDocumentsEssai(UString ABase)
      : TInstanciateurConfigurationFichierExterne(nullptr), FBase(std::move(ABase)) {}
  // FBase is kept, so each call can build a new configuration on the same folder.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return Nouveau<TConfigurationDocumentsEssai>(FBase);
  }

 private:
  UString FBase;
};

class DocJointEleveTest : public essai::DossierEssai {
 protected:
  // Three rows in each of these tables make 1 to 3 valid pupil, owner and event numbers; the tests
  // use larger ones, or zero, as missing targets.
  void SetUp() override {
    essai::DossierEssai::SetUp();
    for (TXiEssaiSco* t :
         {Base->Eleves, Base->Professeurs, Base->Responsables, Base->Punitions, Base->Sanctions})
      LignesGeneriques(t, 3);
  }
  // Creates the record only; nothing is written on disk, so the path may name a file that does not
  // exist.
  uint32_t Fichier(const UString& ACheminRelatif) {
    TypeFichierExterne r;
    r.Genre = CGenreDocumentsEssai;
    r.CheminRelatif = ACheminRelatif;
    return Base->FichiersExternes->CreerArticle(r);
  }
  // AFichier chooses the nature: zero makes a web link with an address and no file, any other
  // number a file document with an empty address. By default the owner is the administration, with
  // number 0.
  uint32_t Document(uint32_t AEleve, const char16_t* ALibelle, uint32_t AFichier = 0,
                    TypeGenreProprietaireDocJointEleve AGenre = GPDJE_Administratif,
                    uint32_t AProprietaire = 0) {
    return LigneVS(Docs, [&](TypeDocJointEleve& r) {
      r.NumeroEleve = AEleve;
      r.LienExterne.LibellePublie = ALibelle;
      r.LienExterne.NatureDocument = AFichier ? DJ_Fichier : DJ_URL;
      r.LienExterne.AdressePhysique = AFichier ? u"" : u"https://exemple.fr/bulletin";
      r.LienExterne.NumeroFichierExterne = AFichier;
      r.GenreProprietaire = AGenre;
      r.NumeroProprietaire = AProprietaire;
    });
  }
  uint32_t Lien(uint32_t ADocument, TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
    return LigneVS(Base->DocumentsEvenements, [&](TypeRelationDocJointEleveEvenementVS& r) {
      r.NumeroDocJointEleve = ADocument;
      r.GenreEvenementVS = AGenre;
      r.NumeroEvenementVS = AEvenement;
    });
  }

  TBaseVieScolaireEssaiPossedee Base;
  // Read from Base, which must therefore stay declared before it.
  TXiDocJointEleve* Docs = Base->Documents;
};

TEST_F(DocJointEleveTest, LibellesDistinctsParEleveEtProprietaires) {
  const uint32_t a = Document(1, u"Bulletin");
  const uint32_t b = Document(2, u"Bulletin", 0, GPDJE_Responsable, 2);
  EXPECT_THROW(Document(1, u"Bulletin"), EExceptionCreationImpossible);
  const uint32_t c = Document(1, u"Attestation", 0, GPDJE_Responsable, 2);
  // c comes first although created last: the list follows the label, "Attestation" before
  // "Bulletin".
  EXPECT_EQ(Docs->ListerParEleve(1), (V{c, a}));
  EXPECT_EQ(Docs->ListerParProprietaire(2, GPDJE_Responsable), (V{b, c}));
  // The kind is part of the search: number 2 owns documents as a Responsable, none as a
  // Professeur.
  EXPECT_TRUE(Docs->ListerParProprietaire(2, GPDJE_Professeur).empty());
  // The owner exists in its kind's table; the administration has none.
  EXPECT_THROW(Document(1, u"Certificat", 0, GPDJE_Professeur, 7), EExceptionReferencementInvalide);
  EXPECT_THROW(Document(0, u"Certificat"), EExceptionReferencementInvalide);
  // No file record has been created in this test, so number 9 names nothing.
  EXPECT_THROW(Document(1, u"Certificat", 9), EExceptionReferencementInvalide);
  EXPECT_EQ(Docs->NomRepertoireEleve(1), u"1\\");
}

TEST_F(DocJointEleveTest, UnDocumentUneFoisParEvenement) {
  const uint32_t d = Document(1, u"Rapport", Fichier(u"1\\rapport.pdf"));
  const uint32_t e = Document(2, u"Rapport", Fichier(u"2\\rapport.pdf"));
  const uint32_t a = Lien(d, GEVS_Sanction, 2);
  // Document, kind and event together form the key: the same document goes on another event (b),
  // and the same event takes another document (c).
  EXPECT_THROW(Lien(d, GEVS_Sanction, 2), EExceptionCreationImpossible);
  const uint32_t b = Lien(d, GEVS_Punition, 1);
  const uint32_t c = Lien(e, GEVS_Sanction, 2);
  // b was created after a but is listed before it, so creation order does not decide.
  EXPECT_EQ(Base->DocumentsEvenements->ListerParDocJoint(d), (V{b, a}));
  EXPECT_EQ(Base->DocumentsEvenements->ListerParDocJointEtGenre(d, GEVS_Sanction), V{a});
  EXPECT_EQ(Base->DocumentsEvenements->ListerParEvenement(2, GEVS_Sanction), (V{a, c}));
  // The event is required and exists in its kind's table.
  const struct {
    uint32_t Document;
    TypeGenreEvenementVS Genre;
    uint32_t Evenement;
  } LRefuses[] = {
      {d, GEVS_Sanction, 0}, {d, GEVS_Sanction, 5}, {d, GEVS_MemoEleve, 1}, {0, GEVS_Punition, 1}};
  // In turn: no event, a number beyond the three rows, a kind for which SetUp makes no rows, and
  // no document.
  for (const auto& x : LRefuses)
    EXPECT_THROW(Lien(x.Document, x.Genre, x.Evenement), EExceptionReferencementInvalide)
        << x.Document << " " << int(x.Genre) << " " << x.Evenement;
}

TEST_F(DocJointEleveTest, CheminsDesDocumentsDUnGenre) {
  const uint32_t LFichier = Document(1, u"Rapport", Fichier(u"1\\rapport.pdf"));
  const uint32_t LAutre = Document(2, u"Photo", Fichier(u"2\\a.jpg"));
  const uint32_t LUrl = Document(1, u"Site");
  const uint32_t LSanction = Document(3, u"Lettre", Fichier(u"3\\lettre.pdf"));
  EXPECT_EQ(Docs->GetCheminRelatif(LFichier), u"1\\rapport.pdf");
  // A web link and an unknown number both give an empty path; neither throws.
  EXPECT_EQ(Docs->GetCheminRelatif(LUrl), u"");
  EXPECT_EQ(Docs->GetCheminRelatif(999), u"");
  // The report is on two punishments, yet its path must come out once; the web link on punishment
  // 1 must add nothing.
  Lien(LFichier, GEVS_Punition, 1);
  Lien(LFichier, GEVS_Punition, 2);
  Lien(LUrl, GEVS_Punition, 1);
  Lien(LAutre, GEVS_Punition, 3);
  Lien(LSanction, GEVS_Sanction, 1);
  EXPECT_EQ(Base->DocumentsEvenements->CheminsDesDocumentsDeGenre(GEVS_Punition),
            (T{u"1\\rapport.pdf", u"2\\a.jpg"}));
  EXPECT_EQ(Base->DocumentsEvenements->CheminsDesDocumentsDeGenre(GEVS_Sanction),
            T{u"3\\lettre.pdf"});
  EXPECT_TRUE(Base->DocumentsEvenements->CheminsDesDocumentsDeGenre(GEVS_Retard).empty());
}

// A base restored or imported may hold any path: the document gives it
// back as stored, and the opener refuses what leaves the folder without
// reading it, a file that is really there included.
TEST_F(DocJointEleveTest, UnCheminQuiSortDuDossierNEstJamaisOuvert) {
  // The configuration has to be in place before any file is looked up, as it ties kind 13 to the
  // folder "base/docs".
  Base->FichiersExternes->SetInstanciateur(Nouveau<TInstanciateurDocumentsEssai>(CheminU("base")));
  Ecrire("base/docs/1/bon.pdf", "");
  // From "base/docs", two steps up reach this file and one step up reaches the next, so the
  // refusals below cannot be put down to a missing file.
  Ecrire("secret", "");
  Ecrire("base/secret", "");
  // The link lies inside the folder but its target does not, so the text of the path alone would
  // not show that it leaves.
  std::filesystem::create_symlink(Chemin("secret"), Chemin("base/docs/lien"));
  const UString LAbsolu = CheminU("secret");
  const UString LChemins[] = {u"..\\..\\secret", u"..\\secret",          LAbsolu,
                              u"C:\\secret",     u"\\\\serveur\\secret", u"lien"};
  uint32_t n = 0;
  for (const UString& c : LChemins) {
    // Labels must differ for one pupil, so the counter gives "Document a" to "Document f" for the
    // six paths.
    const uint32_t d =
        Document(1, (u"Document " + UString(1, char16_t(u'a' + n++))).c_str(), Fichier(c));
    EXPECT_EQ(Docs->GetCheminRelatif(d), c);
    const uint32_t LFichier = Docs->Article(d).LienExterne.NumeroFichierExterne;
    EXPECT_FALSE(Base->FichiersExternes->FichierPhysiqueExiste(LFichier)) << VersUtf8(c);
    // A try block instead of EXPECT_THROW, because the result carried by the exception is examined
    // too; returning normally is recorded as a failure.
    try {
      Base->FichiersExternes->ChargerFichier(LFichier);
      ADD_FAILURE() << VersUtf8(c);
    } catch (const EResultat& e) {
      auto r = Supports<IResultatFichierExterne>(e.GetResultat());
      // Stops here if the result lacks the interface, before r is dereferenced.
      ASSERT_TRUE(r);
      EXPECT_EQ(r->GetCode(), TResultatFichierExterne::CodeIndetermine) << VersUtf8(c);
    }
  }
  // The counterpart: a path that stays in the folder is found with the same configuration, so the
  // refusals come from the paths themselves.
  const uint32_t LBon = Document(1, u"Bon", Fichier(u"1\\bon.pdf"));
  EXPECT_TRUE(Base->FichiersExternes->FichierPhysiqueExiste(
      Docs->Article(LBon).LienExterne.NumeroFichierExterne));
}

}  // namespace table_sco_doc_joint_eleve_test

}  // namespace tessaron
