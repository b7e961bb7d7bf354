// The letter headers' service of a base (IServiceEntete): creation, the
// field setters, the line setters (a line outside its array does nothing,
// not even check the header), the whole-record creation and rewrite that
// the base's initial records and the logo converter call (neither checks
// that the header may be changed; the rewrite keeps the stored number), and
// the deletions. Deleting a header refuses the principal one and gives the
// establishments that used it the principal header; the older _Supprimer
// and _SupprimerTableau are that same deletion, so that no establishment
// keeps a deleted header.
#include <cstdint>
#include <tuple>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_entete {

constexpr auto& Entetes = TableSco<&TBaseXiSco::XiEntete>;

// The establishments whose default header is being deleted take the
// principal one.
void DonnerEntetePrincipale(TAppelDeclare& a) {
  const std::vector<uint32_t> e = a.Base->XiEtablissementBase()->ListerParEnteteParDefaut(a.Numero);
  if (e.empty()) return;
  ServiceRequis<IServiceEtablissementBase>(a.Base)->ModifierEnteteParDefautTableau(
      e, a.Base->XiEntete()->NumeroEnteteParDefaut(), OOT_AnnulerSiErreur);
}

// Element AIndex (from 1) of one of the header's line arrays: nothing at all
// outside 1 to N; else the modifiable check, the read, the change, the write.
template <class TTableau, class TValeur>
void ModifierLigne(TBaseXiSco* B, uint32_t ANumero, uint32_t AIndex, TTableau TypeEntete::*AChamp,
                   const TValeur& AValeur) {
  if (AIndex < 1 || AIndex > std::tuple_size_v<TTableau>) return;
  TXiEntete* t = B->XiEntete();
  TServiceBase::ControlerArticleModifiable(t, ANumero);
  TypeEntete r;
  t->LireExistant(ANumero, r);
  (r.*AChamp)[AIndex - 1] = AValeur;
  t->Modifier(ANumero, r);
}

class TMethodesEntete : public TObjetInterfacable,
                        public TNonApplicable_IServiceEnteteCP,
                        public TNonApplicable_IServiceEntete {
 public:
  TS_CLASSE(TMethodesEntete, TObjetInterfacable)
  TS_INTERFACES(IServiceEntete, IServiceEnteteCP)
  explicit TMethodesEntete(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void ModifierTexte(uint32_t ANumero, uint32_t AIndex, const UString& ATexte) override {
    ModifierLigne(B, ANumero, AIndex, &TypeEntete::Texte, ATexte);
  }
  void ModifierAutorisationTexte(uint32_t ANumero, uint32_t AIndex, bool AValeur) override {
    ModifierLigne(B, ANumero, AIndex, &TypeEntete::AutorisationTexte, AValeur);
  }
  void ModifierPolice(uint32_t ANumero, uint32_t AIndex, const UString& APolice) override {
    ModifierLigne(B, ANumero, AIndex, &TypeEntete::Police, APolice);
  }
  void ModifierHeight(uint32_t ANumero, uint32_t AIndex, uint16_t AHeight) override {
    ModifierLigne(B, ANumero, AIndex, &TypeEntete::Height, AHeight);
  }
  void ModifierStyle(uint32_t ANumero, uint32_t AIndex, uint16_t AStyle) override {
    ModifierLigne(B, ANumero, AIndex, &TypeEntete::Style, AStyle);
  }
  void ModifierCouleur(uint32_t ANumero, uint32_t AIndex, int32_t ACouleur) override {
    ModifierLigne(B, ANumero, AIndex, &TypeEntete::Couleur, ACouleur);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_entete

const TDeclarationService& DeclarationServiceEntete() {
  using namespace service_entete;
  using enum TypeOperationDeclaree;
  auto Champ = [](const char16_t* AMethode) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification};
  };
  auto Suppression_ = [](const char16_t* AMethode, bool ATableau) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Suppression,
                              .Tableau = ATableau,
                              .Avant = &DonnerEntetePrincipale};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceEntete",
      .Interface = IServiceEntete::IID,
      .Table = &Entetes,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     Champ(u"ModifierLibelle"),
                     Champ(u"ModifierAfficherLeLogo"),
                     Champ(u"ModifierTailleR"),
                     Champ(u"ModifierTailleB"),
                     Champ(u"ModifierAfficherLeTexte"),
                     Champ(u"ModifierProportions"),
                     Champ(u"ModifierAffichageADroite"),
                     Champ(u"ModifierAffichageCadre"),
                     Champ(u"ModifierAlignementTexte"),
                     Champ(u"ModifierLogo"),
                     {.Methode = u"SupprimerLogo",
                      .Genre = Modification,
                      .Remplacer =
                          [](TAppelDeclare& a) {
                            TXiEntete* t = a.Base->XiEntete();
                            TServiceBase::ControlerArticleModifiable(t, a.Numero);
                            TypeEntete r;
                            t->LireExistant(a.Numero, r);
                            r.Logo.clear();
                            t->Modifier(a.Numero, r);
                          }},
                     Suppression_(u"_Supprimer", false),
                     Suppression_(u"_SupprimerTableau", true),
                     Suppression_(u"Supprimer", false),
                     Suppression_(u"SupprimerTableau", true),
                     {.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesEntete>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEntete);

}  // namespace tessaron
