#include "school/forms/structure/FormesScoEntetes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/systeme/ConversionImage.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EntetePrincipal, u"Principal");

IPtr<IServiceEntete> GetServiceEntete(const TBaseXi* ABaseXi) {
  return Service<IServiceEntete>(ABaseXi);
}

namespace {

class TNetEntete : public TNetXiTransType<TypeEntete, TypeNetEnteteCP> {
 public:
  TS_CLASSE(TNetEntete, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

const TypeVersion KV20En{20, 0, 0, 0};

TBaseXiSco* BaseScoEn(TNetBase& ABase) {
  return dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
}

}  // namespace

const TDeclarationTableStockee& DeclarationEntete() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"ENTETE", &TXiEntete::ClasseStatique(), &ConstruireForme<TNetEntete>,
                      DepuisProduits(KV20En, KV20En, KV20En, KV20En));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxEntete>(b);
    };
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      if (!(b.GetVersion() < TypeVersion{22, 0, 0, 0})) return;
      if (TBaseXiSco* x = BaseScoEn(b))
        c.AjouterConvertisseur(u"ConversionEnteteAvant22_0_0",
                               IPtr<IInterface>(Nouveau<TConvertisseurEnteteAvant22>(x)));
    };
    return r;
  }();
  return d;
}

void AjouterDeclarationsEntetes(TListeDeclarationsTables& AListe) {
  AListe.push_back(&DeclarationEntete());
}

// --- The main header.

void TGestionnaireArticlesInitiauxEntete::CreerArticlesInitiaux(bool ARechercheSeule) {
  TXiEntete* t = FBaseXiSco->XiEntete();
  if (!t) return;
  TArticleInitial<TypeEntete> a;
  a.Cle = OCE_Pre_Principal;
  a.Origine = [](const TypeEntete& r) { return static_cast<int64_t>(r.OrigineCreation); };
  a.Creer = [this, t](TypeEntete& r) -> uint32_t {
    r.OrigineCreation = OCE_Pre_Principal;
    r.Libelle = Charger(RS_EntetePrincipal);
    if (!FBaseXiSco->ListeProxies()) return t->CreerArticle(r);
    uint32_t n = 0;
    if (IPtr<IServiceEntete> s = GetServiceEntete(FBaseXiSco)) s->CreerSurModele(r, n);
    return n;
  };
  const uint32_t n = TrouverOuCreerArticleInitial<TypeEntete>(t, a, ARechercheSeule);
  if (n != 0) t->SetNumeroEnteteParDefaut(n);
  ApresRechercheArticleInitial(ARechercheSeule, n);
}

void TConvertisseurEnteteAvant22::Executer() {
  TXiEntete* t = FBaseXiSco->XiEntete();
  for (uint32_t n : NumerosCroissants(t)) {
    TypeEntete r;
    if (!t->Lire(n, r) || r.Logo.empty()) continue;
    Proteger(NomArticle(t, n), [&] {
      r.Logo = ImageVersJPEG(r.Logo, u".bmp");
      if (!FBaseXiSco->ListeProxies()) {
        t->Modifier(n, r);
        return;
      }
      if (IPtr<IServiceEntete> s = GetServiceEntete(FBaseXiSco)) s->ModifierSurModele(n, r);
    });
  }
}

}  // namespace tessaron
