// Pupils' documents of the served base, called by a logged modifying client
// of the built server program over loopback: a document is made in its
// pupil's folder and its bytes come back through the server's read; a
// hostile label is refused with nothing written; a document given for an
// internship that does not exist yet makes the internship. After the server
// stops, the saved base and the disk hold the same documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_documents_eleves_servis {
namespace {

using S = essai::TServeurLanceEssai;
namespace fs = std::filesystem;

TFluxSerialisable Flux(const std::string& AContenu) {
  TFluxSerialisable f;
  f.Octets().assign(AContenu.begin(), AContenu.end());
  return f;
}

// Every regular file under ARacine by its name, with its parent folder's name.
std::map<std::string, std::string> FichiersSous(const fs::path& ARacine) {
  std::map<std::string, std::string> r;
  for (const auto& f : fs::recursive_directory_iterator(ARacine))
    if (f.is_regular_file())
      r[f.path().filename().string()] = f.path().parent_path().filename().string();
  return r;
}

TEST(DocumentsElevesServis, UnDocumentDansLeDossierDeLEleveEtUnStageFaitPourLui) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LEleve = 0, LBulletin = 0, LConvention = 0, LStage = 0;
  {
    essai::TClientConnecte c(LServeur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceEleve>(1, LListe)->Creer(u"Quillard", u"Zoe", 39500, LEleve);
              }),
              "(rien)");
    auto d = c.Service<IServiceDocJointEleve>(1, LListe);
    TFluxSerialisable f = Flux("bulletin du premier trimestre");
    const TFluxSerialisable* p = &f;
    ASSERT_EQ(Refus([&] {
                d->CreerPieceJointe(u"C:\\Documents\\bulletin.pdf", u"bulletin.pdf", p, LEleve,
                                    GPDJE_Administratif, 0, 45000, LBulletin);
              }),
              "(rien)");
    uint32_t LHostile = 0;
    EXPECT_NE(Refus([&] {
                d->CreerPieceJointe(u"", u"..\\hors.pdf", p, LEleve, GPDJE_Administratif, 0, 45000,
                                    LHostile);
              }).find("un nom simple est attendu"),
              std::string::npos);
    EXPECT_EQ(LHostile, 0u);
    TFluxSerialisable g = Flux("convention signée");
    const TFluxSerialisable* q = &g;
    ASSERT_EQ(Refus([&] {
                d->CreerPJStage(u"", u"convention.pdf", q, LEleve, GPDJE_Administratif, 0, LStage,
                                45010, LConvention);
              }),
              "(rien)");
    EXPECT_NE(LStage, 0u);
    TFluxSerialisable* LLu = nullptr;
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceDocJointEleveServeur>(1, LListe)->RecupererContenuSurLeClient(
                    LBulletin, LLu);
              }),
              "(rien)");
    std::unique_ptr<TFluxSerialisable> LDocument(LLu);
    ASSERT_TRUE(LDocument);
    EXPECT_EQ(std::string(LDocument->Octets().begin(), LDocument->Octets().end()),
              "bulletin du premier trimestre");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  // Both files in the pupil's folder (named by its Ident), nothing else.
  const std::map<std::string, std::string> LFichiers = FichiersSous(LServeur.Racine);
  const std::string LDossier = std::to_string(LEleve);
  ASSERT_TRUE(LFichiers.contains("bulletin.pdf"));
  EXPECT_EQ(LFichiers.at("bulletin.pdf"), LDossier);
  ASSERT_TRUE(LFichiers.contains("convention.pdf"));
  EXPECT_EQ(LFichiers.at("convention.pdf"), LDossier);
  EXPECT_FALSE(LFichiers.contains("hors.pdf"));

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> x = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(x) << banc::TexteErreur(x);
  const uint32_t e = b->XiEleve()->GetNumeroParIdent(LEleve);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(b->XiDocJointEleve()->NbArticles(), 2);
  const uint32_t n = b->XiDocJointEleve()->GetNumeroParIdent(LBulletin);
  ASSERT_NE(n, 0u);
  const TypeDocJointEleve& r = b->XiDocJointEleve()->Article(n);
  EXPECT_EQ(r.NumeroEleve, e);
  EXPECT_EQ(b->XiFichierExterne()->Article(r.LienExterne.NumeroFichierExterne).CheminRelatif,
            U(LDossier) + u"\\bulletin.pdf");
  const uint32_t s = b->XiStage()->GetNumeroParIdent(LStage);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(b->XiStage()->Article(s).NumeroEleve, e);
  const uint32_t LRelations =
      b->XiRelationDocJointEleveEvenementVS()->ListerParEvenement(s, GEVS_Stage).size();
  EXPECT_EQ(LRelations, 1u);
}

}  // namespace
}  // namespace essai_documents_eleves_servis
}  // namespace tessaron
