// The stored forms of the families of records, the links of records to
// families, the sub-families and the files kept beside the base, with the
// initial external files.
#include "school/forms/settings/FormesScoFamilles.h"

#include <cstdint>
#include <vector>

#include "database/InfosNetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/StructureTable.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/forms/settings/FormesScoSousFamilleSymptomeOutils.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

// --- FICHIEREXTERNE.

void TNetFichierExterneCP::ConvertirPostTable(IPtr<IErreur>& AErreur) {
  TFormeStockeeGenerique::ConvertirPostTable(AErreur);
  IInfosNetBase* LInfos = GetInfosNetBase();
  if (!LInfos || (LInfos->GetEtats() >> EtatsNetBase::LectureFlux & 1) != 0) return;
  if (TypeVersion(LInfos->GetVersionProgramme(), 3) != TypeVersion(LInfos->GetVersionFichier(), 3))
    return;
  if (IPtr<IServiceFichierExterne> s = ServiceRecense<IServiceFichierExterne>(GetBase()))
    s->RollBack();
}

void TNetFichierExterneCP::ApresEcriture(IPtr<IErreur>& AErreur) {
  TFormeStockeeGenerique::ApresEcriture(AErreur);
  IInfosNetBase* LInfos = GetInfosNetBase();
  if (LInfos && (LInfos->GetEtats() >> EtatsNetBase::CopieDeTravail & 1) != 0) return;
  if (IPtr<IServiceFichierExterne> s = ServiceRecense<IServiceFichierExterne>(GetBase()))
    s->SupprimerRollBackInformations();
}

void TGestionnaireArticlesInitiauxFichiersExternes::CreerArticlesInitiaux(bool) {
  const UString LNomFichier = FBase->GetNomFichier();
  if (LNomFichier.empty()) return;
  auto* LBase = dynamic_cast<TBaseXiSco*>(FBase->GetBaseXi());
  if (TXiFichierExterne* t = LBase ? LBase->XiFichierExterne() : nullptr)
    t->DefinirRepertoireBase(TPath::ExtractFilePath(LNomFichier));
}

bool TNetFichierExterneCP::DeclarerStructure(int32_t, TStructureTable& t) {
  t.Nom = u"QTS_FICHIEREXTERNE";
  const TStructureChamp* LIdent =
      t.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT", true));
  const TStructureChamp* LGenre =
      t.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"GENRE", true));
  const TStructureChamp* LChemin =
      t.AjouterChamp(std::make_unique<TStructureChampChaine>(u"CHEMINRELATIF", 255, true));
  t.AjouterChamp(std::make_unique<TStructureChampInteger>(u"TAILLE"));
  t.AjouterChamp(std::make_unique<TStructureChampChaine>(u"CHECKSUM", 65));
  t.DefinirContraintePK(
      std::make_unique<TStructureContraintePK>(u"PK_QTS_FICHIEREXTERNE", std::vector{LIdent}));
  t.AjouterIndex(std::make_unique<TStructureIndex>(u"IX_QTS_FICHIEREXTERNE",
                                                   std::vector{LGenre, LChemin}, true));
  return true;
}

void TNetFichierExterneCP::RemplirLigne(TStructureLigne& ALigne,
                                        const void* AEnregistrementStocke) {
  const auto& r = *static_cast<const TypeNetFichierExterneCP*>(AEnregistrementStocke);
  auto Donner = [&](const char16_t* ANom, auto AValeur) {
    if (TStructureChamp* c = ALigne.GetChamp(ANom)) c->SetValeur(AValeur);
  };
  Donner(u"IDENT", r.Ident);
  Donner(u"GENRE", r.Genre);
  Donner(u"CHEMINRELATIF", r.CheminRelatif);
  // The low 32 bits of the size.
  Donner(u"TAILLE", static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(r.Taille))));
  Donner(u"CHECKSUM", r.Checksum);
}

TS_RESOURCESTRING(RS_ElementFamilleInexistant, u"Element famille référencé inexistant");

// --- References by kind.

void TNetRelationFamille::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiFamille>(u"IdentFamille", u"NumeroFamille"));
  r.push_back(RefPR<TXiSousFamille>(u"IdentSousFamille", u"NumeroSousFamille"));
}

TXiClientServeur_* TNetRelationFamille::TableDuGenre(int64_t AGenre, bool&) {
  if (AGenre == FAM_Aucun) return nullptr;
  return TableDeGenre(GetBase(), InfoType<TypeGenreFamille>(), AGenre);
}

UString TNetRelationFamille::MessageGenreInexistant() const {
  return Charger(RS_ElementFamilleInexistant);
}

namespace sous_famille_symptome {

// --- SOUSFAMILLE.

class TNetSousFamille : public TNetXiScoType<TypeSousFamille, TypeNetSousFamille> {
 public:
  TS_CLASSE(TNetSousFamille, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentFamille", u"NumeroFamille", TXiFamille::ClasseStatique(), true));
  }
};

}  // namespace sous_famille_symptome

// --- Declarations.

using namespace sous_famille_symptome;

const TDeclarationTableStockee& DeclarationFamille() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"FAMILLE", &TXiFamille::ClasseStatique(), &ConstruireForme<TNetFamille>,
                    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationFichierExterne() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"FICHIEREXTERNE", &TXiFichierExterne::ClasseStatique(),
                      &ConstruireForme<TNetFichierExterne>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                                     TypeVersion{11, 0, 0, 0}));
    r.CreateurSurBase = [](TNetBase& b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxFichiersExternes>(&b);
    };
    return r;
  }();
  return d;
}

TS_DECLARATION_PR(RelationFamille, u"RELATIONFAMILLE", DepuisProduits(KV20RR, {}, {}))

const TDeclarationTableStockee& DeclarationSousFamille() {
  static const TDeclarationTableStockee d =
      Simple(u"SOUSFAMILLE", TXiSousFamille::ClasseStatique(), &ConstruireForme<TNetSousFamille>,
             {V20, TypeVersion(), TypeVersion{9, 0, 0, 0}, TypeVersion()});
  return d;
}

void AjouterDeclarationsFamilles(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationFamille(), &DeclarationFichierExterne(), &DeclarationRelationFamille(),
        &DeclarationSousFamille()})
    AListe.push_back(d);
}

}  // namespace tessaron
