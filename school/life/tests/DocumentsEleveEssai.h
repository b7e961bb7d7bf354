// The pupils' documents over real files: a school with its document
// services, a transaction manager that rolls back the tables and the
// external files together, two pupils, and the files of the test folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/I_TransactionBase.h"
#include "database/ServiceBaseXi.h"
#include "database/TransactionBaseXi.h"
#include "essais/DossierEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/tests/BaseTransDocumentsEssai.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace essai_documents_eleve {

namespace fs = std::filesystem;
using essai_documents::TBaseTransDocumentsEssai;
using essai_dossiers::TEcoleDossiers;

// Prepares a school whose pupil documents are written as real files under the test folder, with a
// transaction manager attached to the base. Setting up attaches that manager, maps each kind of
// file to a folder, creates the file services and then two pupils; tearing down releases the
// service and detaches the manager. The helpers create documents through the service and read them
// back, either through the file service or directly from disk, so that a test can compare tables
// with files.
inline constexpr uint32_t KGenrePhotos = 2;

class DocumentsEleve : public essai::DossierEssai {
 protected:
  // The parent's set-up runs first, because the paths below are built on the test folder it
  // provides. The file services are created after the base has its manager and its folders.
  void SetUp() override {
    essai::DossierEssai::SetUp();
    TSetupBaseXi::SetBaseTrans(B(), Trans.get());
    B()->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            CheminU("base"), std::vector<essai::TGenreFichierExterneEssai>{
                                 {GFEX_DocJointEleve, u"DocJointEleve"},
                                 {GFEX_DocJointEtablissement, u"DocJointEtablissement"},
                                 {GFEX_DocumentJoint, u"DocJoint"},
                                 {KGenrePhotos, u"Photos"}}));
    CreerServicesFichierExterne(&E.Proxies, B(), B()->XiFichierExterne(), nullptr);
    S = E.Service<IServiceDocJointEleve>();
    Eleve1 = E.Eleve();
    // The second pupil is a copy of the first with another name. Both authentication numbers are
    // replaced by new records, so that the two pupils do not share them.
    TypeEleve e = B()->XiEleve()->Article(Eleve1);
    e.Nom = u"SECOND";
    e.NumeroAuthentifiant = E.Refs.Creer(B()->XiAuthentifiant(), TypeAuthentifiant{});
    e.NumeroAuthentifiantENT = E.Refs.Creer(B()->XiAuthentifiant(), TypeAuthentifiant{});
    Eleve2 = B()->XiEleve()->CreerArticle(e);
  }
  // Trans is destroyed before E, being declared after it, so the base must let go of the manager
  // here while both still exist.
  void TearDown() override {
    S = nullptr;
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    essai::DossierEssai::TearDown();
  }
  TBaseXiSco* B() { return E.B(); }
  TXiDocJointEleve* Td() { return B()->XiDocJointEleve(); }
  TXiRelationDocJointEleveEvenementVS* Tr() { return B()->XiRelationDocJointEleveEvenementVS(); }
  static TFluxSerialisable Flux(const std::string& AContenu) {
    TFluxSerialisable f;
    f.Octets().assign(AContenu.begin(), AContenu.end());
    return f;
  }
  // The pupil's file of that label, relative to the test folder.
  std::string Fichier(uint32_t AEleve, const std::string& ALibelle) {
    // The folder is named after the pupil's GetIdent value, not the record number: an ident of 12
    // and the label a.txt give base/DocJointEleve/12/a.txt.
    return "base/DocJointEleve/" + std::to_string(B()->XiEleve()->GetIdent(AEleve)) + "/" +
           ALibelle;
  }
  uint32_t Creer(uint32_t AEleve, const UString& ALibelle, const std::string& AContenu,
                 TypeGenreProprietaireDocJointEleve AGenre = GPDJE_Administratif,
                 uint32_t AProprietaire = 0) {
    // The service receives a pointer to this local stream, which therefore has to live until the
    // call returns. The content comes from it; the Windows path passed along is a fixed text.
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    S->CreerPieceJointe(u"C:\\mes documents\\x", ALibelle, p, AEleve, AGenre, AProprietaire, 45000,
                        n);
    return n;
  }
  // Goes from the document to its external file number and reads through the file service, so it
  // shows what the application would get, where Fichiers shows what is on disk.
  std::string Contenu(uint32_t ADocument) {
    TFluxSerialisable* f = nullptr;
    ServiceRequis<IServiceFichierExterne>(B())->GetStreamFichier(
        Td()->Article(ADocument).LienExterne.NumeroFichierExterne, f);
    // The stream comes back as a raw pointer that the caller must free; the unique_ptr does so
    // once the bytes are copied.
    std::unique_ptr<TFluxSerialisable> LFlux(f);
    return std::string(LFlux->Octets().begin(), LFlux->Octets().end());
  }
  // Every file under the test folder, with its content.
  std::map<std::string, std::string> Fichiers() const {
    std::map<std::string, std::string> r;
    // With an error code the iterator does not throw: a folder that cannot be opened gives the end
    // iterator at once, hence an empty map.
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(Chemin(), e);
         it != fs::recursive_directory_iterator(); it.increment(e))
      if (it->is_regular_file())
        r[fs::relative(it->path(), Chemin()).string()] =
            Lire(fs::relative(it->path(), Chemin()).string());
    // Keys are paths relative to the test folder, so two snapshots taken around an operation can
    // be compared directly to see whether any file changed.
    return r;
  }
  // Written straight in the relation table, so a test can link a document to the event number of
  // its choice without creating that event through a service.
  uint32_t Relation(uint32_t ADocument, TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
    TypeRelationDocJointEleveEvenementVS r;
    r.NumeroDocJointEleve = ADocument;
    r.GenreEvenementVS = AGenre;
    r.NumeroEvenementVS = AEvenement;
    return Tr()->CreerArticle(r);
  }

  // E comes first: the initialiser of Trans below reads E.Base, which must already be built.
  TEcoleDossiers E;
  IPtr<TBaseTransDocumentsEssai> Trans = Nouveau<TBaseTransDocumentsEssai>(&*E.Base);
  IPtr<IServiceDocJointEleve> S;
  uint32_t Eleve1 = 0, Eleve2 = 0;
};

}  // namespace essai_documents_eleve
}  // namespace tessaron
