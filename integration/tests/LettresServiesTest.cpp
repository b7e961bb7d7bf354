// Letter templates and headers of the served base, called by a logged client
// of the built server program over loopback: a header and a template with
// its document are created, the template names the header, its document
// comes back; a letter about a new pupil names it by its Ident on the
// wire; a file name with a folder part is refused with nothing
// written; a template whose document went from the disk stays marked
// absent though its failed request rolled back; the deletion mode of sent
// letters is refused to the modifying user. The base file the stopped
// server left holds what was made. A new base with the shipped templates at
// hand holds the predefined ones, which the administrator's SupprimerToutes
// leaves, and the infirmary's fixed outcomes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Entete.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

using essai::Refus;
namespace essai_lettres_servies {
namespace {

using S = essai::TServeurLanceEssai;
namespace fs = std::filesystem;

TFluxSerialisable Flux(const std::string& AContenu) {
  TFluxSerialisable f;
  f.Octets().assign(AContenu.begin(), AContenu.end());
  return f;
}

TEST(LettresServies, UnModeleEtSonDocumentRestentLesNomsHostilesNon) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LEntete = 0, LModele = 0, LEleve = 0, LEnvoi = 0, LPerdu = 0;
  {
    essai::TClientConnecte c(LServeur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    auto e = c.Service<IServiceEntete>(1, LListe);
    auto m = c.Service<IServiceLettreType>(1, LListe);
    ASSERT_EQ(Refus([&] { e->Creer(u"Courrier", LEntete); }), "(rien)");
    TFluxSerialisable f = Flux("document");
    const TFluxSerialisable* p = &f;
    ASSERT_EQ(Refus([&] {
                m->Creer(u"Convocation.cou", p, OCLT_Utilisateur, u"Convocation", CM_Conseil, 0, 0,
                         45000, GI_Responsable, GI_Eleve, false, {PCV_NEBRIX}, {OVM_Client},
                         LModele);
              }),
              "(rien)");
    ASSERT_NE(LModele, 0u);
    EXPECT_EQ(Refus([&] { m->ModifierEntete(LModele, LEntete); }), "(rien)");
    uint32_t LHostile = 0;
    EXPECT_NE(Refus([&] {
                m->Creer(u"..\\hors.cou", p, OCLT_Utilisateur, u"Hors", CM_Conseil, 0, 0, 45000,
                         GI_Responsable, GI_Eleve, false, {PCV_NEBRIX}, {}, LHostile);
              }).find("un nom simple est attendu"),
              std::string::npos);
    TFluxSerialisable* LLu = nullptr;
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceLettreTypeServeur>(1, LListe)->RecupererStreamFichier(LModele,
                                                                                        LLu);
              }),
              "(rien)");
    std::unique_ptr<TFluxSerialisable> LDocument(LLu);
    ASSERT_TRUE(LDocument);
    // A template whose document went from the disk: its read fails.
    TFluxSerialisable d = Flux("perdu");
    const TFluxSerialisable* pd = &d;
    ASSERT_EQ(Refus([&] {
                m->Creer(u"Perdu.cou", pd, OCLT_Utilisateur, u"Perdu", CM_Conseil, 0, 0, 45000,
                         GI_Responsable, GI_Eleve, false, {PCV_NEBRIX}, {}, LPerdu);
              }),
              "(rien)");
    int LSupprimes = 0;
    for (const auto& f : fs::recursive_directory_iterator(LServeur.Racine))
      if (f.path().filename() == "Perdu.cou") LSupprimes += fs::remove(f.path());
    ASSERT_EQ(LSupprimes, 1);
    TFluxSerialisable* LRien = nullptr;
    EXPECT_NE(Refus([&] {
                c.Service<IServiceLettreTypeServeur>(1, LListe)->RecupererStreamFichier(LPerdu,
                                                                                        LRien);
              }),
              "(rien)");
    delete LRien;
    EXPECT_EQ(std::string(LDocument->Octets().begin(), LDocument->Octets().end()), "document");
    // A letter about a pupil: the pupil crosses as its Ident, by its kind.
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceEleve>(1, LListe)->Creer(u"Quillard", u"Zoe", 39500, LEleve);
              }),
              "(rien)");
    // The (number, kind) pairs travel as the kind, then the number: the
    // client's numbers here are Idents already (no table on this side).
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceLettreEnvoyee>();
    const std::vector<TXiClientServeur_*> LSansTables(size_t(GI_PersonnelEntreprise) + 1, nullptr);
    for (auto [LNumero, LGenre] : {std::pair{u"ANumeroDestinataire", u"AGenreDestinataire"},
                                   std::pair{u"ANumeroCible", u"AGenreCible"}})
      DeclarerSerialisateurNumeroEtGenreArticle(
          &*LInfo, u"Creer", LNumero, int32_t(LSansTables.size()) - 1, LSansTables, LGenre);
    auto LEnvois = As<IServiceLettreEnvoyee>(c.Proxy(LInfo, 1, LListe));
    TFluxSerialisable g = Flux("lettre");
    const TFluxSerialisable* q = &g;
    ASSERT_EQ(Refus([&] {
                LEnvois->Creer(u"Convocation Quillard.cou", q, GI_Responsable, u"M. Quillard", 0,
                               GI_Eleve, u"Zoe Quillard", u"6A", LEleve, CM_Conseil, 45000,
                               u"Convocation", LModele, LEntete, {MLE_Lettre}, PCV_NEBRIX, LEnvoi);
              }),
              "(rien)");
    // It decides for every user whether deleted letters keep their files.
    bool LPrecedent = false;
    EXPECT_NE(Refus([&] {
                c.Service<IServiceLettreEnvoyee>(1, LListe)->ChangeModeSuppressionFichierExterne(
                    false, LPrecedent);
              }),
              "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> x = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(x) << banc::TexteErreur(x);
  const uint32_t n = b->XiLettreType()->GetNumeroParIdent(LModele);
  ASSERT_NE(n, 0u);
  const TypeLettreType& r = b->XiLettreType()->Article(n);
  EXPECT_EQ(r.Libelle, u"Convocation");
  EXPECT_TRUE(r.FichierPresent);
  EXPECT_EQ(r.NumeroEntete, b->XiEntete()->GetNumeroParIdent(LEntete));
  ASSERT_TRUE(b->XiFichierExterne()->ArticleExiste(r.NumeroFichierExterne));
  EXPECT_EQ(b->XiFichierExterne()->Article(r.NumeroFichierExterne).CheminRelatif,
            u"Convocation.cou");
  // The failed read cleared the flag, though its request rolled back.
  const uint32_t LNumeroPerdu = b->XiLettreType()->GetNumeroParIdent(LPerdu);
  ASSERT_NE(LNumeroPerdu, 0u);
  EXPECT_FALSE(b->XiLettreType()->Article(LNumeroPerdu).FichierPresent);
  const uint32_t l = b->XiLettreEnvoyee()->GetNumeroParIdent(LEnvoi);
  ASSERT_NE(l, 0u);
  const TypeLettreEnvoyee& e = b->XiLettreEnvoyee()->Article(l);
  EXPECT_EQ(e.NumeroCible, b->XiEleve()->GetNumeroParIdent(LEleve));
  EXPECT_EQ(e.NumeroLettreType, n);
  EXPECT_EQ(e.NomCible, u"Zoe Quillard");
  EXPECT_EQ(b->XiFichierExterne()->Article(e.NumeroFichierExterne).CheminRelatif,
            u"Convocation Quillard.cou");
  for (uint32_t i : b->XiFichierExterne()->GetNumerosArticles())
    EXPECT_EQ(b->XiFichierExterne()->Article(i).CheminRelatif.find(u"hors"), UString::npos);
}

// A new base made by the server with the shipped templates in its data
// folder: the predefined templates come with their documents, protected
// against the administrator's SupprimerToutes and a single deletion, which
// takes a user's template; the infirmary's three fixed outcomes are there.
TEST(LettresServies, UneBaseNeuveASesModelesProtegesEtSesIssuesFixes) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LLivres = LServeur.Instance / "Ressources/Originaux";
  fs::create_directories(LLivres);
  for (const TLettreTypePredefinie& p : LettresTypesPredefiniesCommunes())
    std::ofstream(LLivres / VersUtf8(p.Fichier)) << "livré " << VersUtf8(p.Libelle);
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LUtilisateur = 0;
  std::vector<uint32_t> LPredefinis;
  {
    essai::TClientConnecte c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    auto m = c.Service<IServiceLettreType>(1, LListe);
    TFluxSerialisable f = Flux("document");
    const TFluxSerialisable* p = &f;
    ASSERT_EQ(Refus([&] {
                m->Creer(u"Perso.cou", p, OCLT_Utilisateur, u"Perso", CM_Conseil, 0, 0, 45000,
                         GI_Responsable, GI_Eleve, false, {PCV_NEBRIX}, {}, LUtilisateur);
              }),
              "(rien)");
    EXPECT_EQ(Refus([&] { m->SupprimerToutes(OOT_ContinuerSiErreur); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> x = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(x) << banc::TexteErreur(x);
  TXiLettreType* t = b->XiLettreType();
  EXPECT_EQ(t->GetNumeroParIdent(LUtilisateur), 0u);
  for (const TLettreTypePredefinie& p : LettresTypesPredefiniesCommunes()) {
    SCOPED_TRACE(VersUtf8(p.Libelle));
    uint32_t n = 0;
    for (uint32_t i : t->GetNumerosArticles())
      if (t->Article(i).OrigineCreation == p.Origine) n = i;
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t->Article(n).Libelle, p.Libelle);
    EXPECT_TRUE(t->Article(n).FichierPresent);
    ASSERT_TRUE(b->XiFichierExterne()->ArticleExiste(t->Article(n).NumeroFichierExterne));
    EXPECT_EQ(b->XiFichierExterne()->Article(t->Article(n).NumeroFichierExterne).CheminRelatif,
              p.Fichier);
  }
  TXiIssueInterventionInfirmerie* LIssues = b->XiIssueInterventionInfirmerie();
  for (TypeOrigineCreationIssueInterventionInfirmerie o :
       {OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile}) {
    int LNombre = 0;
    for (uint32_t i : LIssues->GetNumerosArticles())
      LNombre += LIssues->Article(i).OrigineCreation == o;
    EXPECT_EQ(LNombre, 1) << int(o);
  }
}

}  // namespace
}  // namespace essai_lettres_servies
}  // namespace tessaron
