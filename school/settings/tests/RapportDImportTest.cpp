// The import reports: a report and its file made, replaced and deleted
// together; a label that cannot name one file, a missing stream or report
// refused with nothing written; a file write that fails leaves the record
// and the file as they were; a reading client may fetch a file, not delete.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/serialisation/BinaryFormatter.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TableSco_RapportDImport.h"
#include "school/settings/ImplServiceSco_RapportDImport.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/tests/QCMEssai.h"

namespace tessaron {
namespace test_rapport_dimport {
namespace {

using essai_qcm::TFichiersQCMEssai;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

// Copies the characters as raw bytes. The caller owns the stream and must keep it alive for as
// long as a service reads from it.
std::unique_ptr<TFluxSerialisable> Flux(const std::string& AContenu) {
  auto f = std::make_unique<TFluxSerialisable>();
  f->Octets().assign(AContenu.begin(), AContenu.end());
  return f;
}

class RapportDImport : public ::testing::Test {
 protected:
  RapportDImport() {
    // The files' service is a double that notes its calls in E.Journal, while the report service
    // is the real one. S() reaches the latter through the proxies, so the pointer returned by
    // Nouveau is not kept.
    essai_qcm::InscrireFichiers(&*E.Base, &E.Journal);
    Nouveau<TServiceRapportDImport>(&E.Proxies, nullptr, &*E.Base);
  }
  IPtr<IServiceRapportDImport> S() { return E.Service<IServiceRapportDImport>(); }
  TXiRapportDImport* T() { return E.Base->XiRapportDImport(); }
  // Fixes the date at 45000 and the creator at 7, values later tests expect to find again after a
  // refusal or a failure. Creer returns null on success and gives the number through n. The stream
  // stays owned by f and is freed on return, so the service only borrows it.
  uint32_t Creer(const UString& ALibelle, const std::string& AContenu) {
    auto f = Flux(AContenu);
    const TFluxSerialisable* p = f.get();
    TypeProduitsUtilisateurs LProduits;
    LProduits.Inclure(PCV_NEBRIX);
    uint32_t n = 0;
    EXPECT_EQ(S()->Creer(ALibelle, 45000, 7, p, LProduits, n), nullptr);
    return n;
  }
  void Modifier(uint32_t n, TDateTime ADate, uint32_t ACreateur, const std::string& AContenu) {
    auto f = Flux(AContenu);
    const TFluxSerialisable* p = f.get();
    S()->Modifier(n, ADate, ACreateur, p);
  }
  uint32_t Fichier(uint32_t n) { return T()->Article(n).NumeroFichierExterne; }
  // The service hands over the stream through p, and the unique_ptr takes charge of freeing it. An
  // empty string can mean an empty file or no stream.
  std::string Contenu(uint32_t n) {
    TFluxSerialisable* p = nullptr;
    S()->RecupererStreamFichier(n, p);
    std::unique_ptr<TFluxSerialisable> f(p);
    return f ? std::string(f->Octets().begin(), f->Octets().end()) : std::string();
  }

  TEcoleEssai E;
};

TEST_F(RapportDImport, CreeRemplaceEtSupprimeAvecSonFichier) {
  const uint32_t n = Creer(u"Import SIECLE", "<rapport>1</rapport>");
  ASSERT_NE(n, 0u);
  // Kept now because the link is read from the report's row, which is gone by the time the file's
  // deletion is checked.
  const uint32_t f = Fichier(n);
  // The file is named from the label with .xml added, which is why a label must be usable as a
  // file name.
  EXPECT_EQ(E.Journal.De("Fichier.Creer"),
            std::vector<std::string>{"Fichier.Creer Import SIECLE.xml 8"});
  EXPECT_EQ(E.Base->XiFichierExterne()->Article(f).Genre, KGenreFichierRapportDImport);
  EXPECT_EQ(Contenu(n), "<rapport>1</rapport>");

  // Label and products kept; the content, date and creator replaced.
  Modifier(n, 45100, 9, "<rapport>2</rapport>");
  const TypeRapportDImport& r = T()->Article(n);
  EXPECT_EQ(r.Libelle, u"Import SIECLE");
  EXPECT_TRUE(r.ProduitsUtilisateurs.Contient(PCV_NEBRIX));
  EXPECT_EQ(r.Date.Valeur, 45100);
  EXPECT_EQ(r.Createur, 9u);
  // The same file number as before: a replacement rewrites the existing file and makes no second
  // one.
  EXPECT_EQ(Fichier(n), f);
  EXPECT_EQ(Contenu(n), "<rapport>2</rapport>");

  S()->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_FALSE(E.Base->XiFichierExterne()->ArticleExiste(f));
}

// A report whose file's row is gone (none given): only the report goes.
TEST_F(RapportDImport, SupprimerSansFichierSupprimeLeRapportSeul) {
  TypeRapportDImport r;
  T()->ValeursParDefaut(r);
  r.Libelle = u"sans fichier";
  // Created straight in the table, past the service, so no file is ever made for it.
  const uint32_t n = T()->CreerArticle(r);
  S()->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_TRUE(E.Journal.De("Fichier.Supprimer").empty());
}

TEST_F(RapportDImport, EntreesRefuseesSansRienEcrire) {
  const uint32_t n = Creer(u"gardé", "ancien");
  const int32_t LRapports = T()->NbArticles();
  const int32_t LFichiers = E.Base->XiFichierExterne()->NbArticles();
  // Forgets the calls made while preparing the report, so the check at the end sees only what the
  // refused calls did.
  E.Journal.Appels.clear();
  auto f = Flux("x");
  const TFluxSerialisable* p = f.get();
  const TFluxSerialisable* LAucun = nullptr;
  uint32_t c = 0;
  // An empty label is refused as a wrong call context with EResultat, a label unfit as a file name
  // with EArgumentInvalide.
  struct TCas {
    const char16_t* Libelle;
    bool Contexte;  // "Contexte d'appel incorrect" rather than a bad name
  };
  // Covers separators of both kinds, parent and absolute paths, a colon and a control character.
  // Each label is tried with a valid stream, so the label alone causes the refusal.
  for (const TCas& k :
       {TCas{u"", true}, TCas{u"../x", false}, TCas{u"/etc/x", false}, TCas{u"a/b", false},
        TCas{u"a\\b", false}, TCas{u"..", false}, TCas{u"c:x", false}, TCas{u"a\nb", false}}) {
    SCOPED_TRACE(VersUtf8(k.Libelle));
    if (k.Contexte)
      EXPECT_THROW(S()->Creer(k.Libelle, 1, 1, p, {}, c), EResultat);
    else
      EXPECT_THROW(S()->Creer(k.Libelle, 1, 1, p, {}, c), EArgumentInvalide);
  }
  EXPECT_THROW(S()->Creer(u"sans flux", 1, 1, LAucun, {}, c), EResultat);
  EXPECT_THROW(S()->Modifier(n, 1, 1, LAucun), EResultat);
  // An unknown report: "Article inexistant", nothing changed.
  for (uint32_t LInconnu : {0u, n + 100}) {
    // A try block instead of EXPECT_THROW, because the message has to be checked as well as the
    // throw.
    try {
      S()->Modifier(LInconnu, 1, 1, p);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& x) {
      EXPECT_NE(x.Message().find(u"Article inexistant"), UString::npos) << VersUtf8(x.Message());
    }
    EXPECT_THROW(S()->Supprimer(LInconnu), Exception);
    TFluxSerialisable* LSortie = nullptr;
    EXPECT_THROW(S()->RecupererStreamFichier(LInconnu, LSortie), Exception);
    // The output stays null on failure, so the caller has nothing to free.
    EXPECT_EQ(LSortie, nullptr);
  }
  EXPECT_TRUE(E.Journal.Appels.empty());
  EXPECT_EQ(T()->NbArticles(), LRapports);
  EXPECT_EQ(E.Base->XiFichierExterne()->NbArticles(), LFichiers);
  // The refused changes all passed 1 as the date, so 45000 shows that none of them reached the
  // record.
  EXPECT_EQ(T()->Article(n).Date.Valeur, 45000);
  EXPECT_EQ(Contenu(n), "ancien");
}

// The file's write fails after the record's: the record is given back, the
// file was not touched.
TEST_F(RapportDImport, EchecDuFichierGardeLAncienRapport) {
  const uint32_t n = Creer(u"rapport", "ancien");
  const uint32_t f = Fichier(n);
  // Both failures are planted at once, one for the replacement and one for the deletion below,
  // each tied to this file's number.
  E.Journal.Echecs = {"Fichier.Modifier " + std::to_string(f),
                      "Fichier.Supprimer " + std::to_string(f)};
  EXPECT_THROW(Modifier(n, 45200, 3, "nouveau"), Exception);
  EXPECT_EQ(T()->Article(n).Date.Valeur, 45000);
  EXPECT_EQ(T()->Article(n).Createur, 7u);
  EXPECT_THROW(S()->Supprimer(n), Exception);
  // The row must exist before its link is read. A report that survived without its file number
  // would have lost its content.
  ASSERT_TRUE(T()->ArticleExiste(n));
  EXPECT_EQ(Fichier(n), f);
  E.Journal.Echecs.clear();
  EXPECT_EQ(Contenu(n), "ancien");
}

TEST_F(RapportDImport, UnLecteurLitSansPouvoirSupprimer) {
  const uint32_t n = Creer(u"lu", "contenu");
  // Callers that go through a connection name the report by its ident, where the direct calls
  // above use the row number.
  const uint32_t LIdent = T()->GetIdent(n);
  essai_structure::TAppelantServicePropre<IServiceRapportDImport, TServiceRapportDImport> c(
      E, TConnexion::Consultation);
  EXPECT_THROW(c->Supprimer(LIdent), Exception);
  EXPECT_TRUE(T()->ArticleExiste(n));
  essai_structure::TAppelantServicePropre<IServiceRapportDImport, TServiceRapportDImport> a(
      E, TConnexion::Administrateur);
  // The same ident succeeds for an administrator, so the earlier refusal came from the kind of
  // connection and not from a bad ident.
  a->Supprimer(LIdent);
  EXPECT_FALSE(T()->ArticleExiste(n));
}

}  // namespace
}  // namespace test_rapport_dimport
}  // namespace tessaron
