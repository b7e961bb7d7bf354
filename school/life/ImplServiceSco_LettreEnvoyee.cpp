// The sent letters' service of a base (IServiceLettreEnvoyee, with the
// shared IServiceLettreEnvoyeeCP operations), the server's read of their
// documents (IServiceLettreEnvoyeeServeur) and, in process only, the
// letters without a kept document and the file-deletion mode
// (IServiceLettreEnvoyeeLocal, whose object holds the mode: true when the
// base is loaded). A letter owns one external file of kind 3 whose relative
// name is the client's file name, one plain name checked before anything is
// written. Deleting a letter deletes its communications and detaches the
// replacement requests, then its file, or only the file's row when the mode
// is off (the school-year change keeps old files so). Changing the mode
// decides for every user: administration only. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/life/LettresFichiers.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

namespace service_lettre_envoyee {

constexpr auto& LettresEnvoyees = TableSco<&TBaseXiSco::XiLettreEnvoyee>;
constexpr auto& LettresTypesEnvoi = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& EntetesEnvoi = TableSco<&TBaseXiSco::XiEntete>;

// A letter from the creation's arguments (its file not set).
TypeLettreEnvoyee LettreDe(TBaseXiSco* B, const TypeGenreIndividu& AGenreDestinataire,
                           const UString& ANomDestinataire, uint32_t ANumeroDestinataire,
                           const TypeGenreIndividu& AGenreCible, const UString& ANomCible,
                           const UString& ANomClasseCible, uint32_t ANumeroCible,
                           const TypeCategorieMessage& ACategorie, TDateTime ADateEnvoi,
                           const UString& ALibelleLettreType, uint32_t ANumeroLettreType,
                           uint32_t ANumeroEntete, const TypeMediaLettreEnvoyee& AMedia,
                           const TypeProduitMessage& AProduitEnvoyeur) {
  TypeLettreEnvoyee r;
  B->XiLettreEnvoyee()->ValeursParDefaut(r);
  r.GenreDestinataire = EnumereDeEntier<TypeGenreIndividu>(EntierDeEnumere(AGenreDestinataire));
  r.NomDestinataire = ANomDestinataire;
  r.NumeroDestinataire = ANumeroDestinataire;
  r.GenreCible = EnumereDeEntier<TypeGenreIndividu>(EntierDeEnumere(AGenreCible));
  r.NomCible = ANomCible;
  r.NomClasseCible = ANomClasseCible;
  r.NumeroCible = ANumeroCible;
  r.Categorie = EnumereDeEntier<TypeCategorieMessage>(EntierDeEnumere(ACategorie));
  r.DateEnvoi = ADateEnvoi;
  r.LibelleLettreType = ALibelleLettreType;
  r.NumeroLettreType = ANumeroLettreType;
  r.NumeroEntete = ANumeroEntete;
  r.Media = AMedia;
  r.ProduitEnvoyeur = AProduitEnvoyeur;
  return r;
}

// Before the letter goes: its communications deleted, the replacement
// requests that name it given letter 0 (each failure absorbed).
void DetacherLettreEnvoyee(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  constexpr TypeOptionOperationTableau c = OOT_ContinuerSiErreur;
  if (const auto l = ArticlesDontChampVaut(B->XiCommunication(), u"NumeroLettreEnvoyee", a.Numero);
      !l.empty())
    ServiceRequis<IServiceCommunication>(B)->SupprimerTableau(l, c);
  if (const auto l =
          ArticlesDontChampVaut(B->XiInfosDemandeRemplacement(), u"NumeroLettreEnvoyee", a.Numero);
      !l.empty())
    ServiceRequis<IServiceInfosDemandeRemplacement>(B)->ModifierLettreEnvoyeeTableau(l, 0, c);
}

// After the record: its file, or the file's row alone when the mode is off.
void SupprimerFichierLettreEnvoyee(TAppelDeclare& a) {
  const uint32_t f = static_cast<TypeLettreEnvoyee*>(a.Enregistrement)->NumeroFichierExterne;
  if (f == 0 || !a.Base->XiFichierExterne()->ArticleExiste(f)) return;
  IPtr<IServiceFichierExterne> s = ServiceRequis<IServiceFichierExterne>(a.Base);
  if (ServiceRequis<IServiceLettreEnvoyeeLocal>(a.Base)->ModeSuppressionFichierExterne())
    s->SupprimerFichier(f, true);
  else
    s->SupprimerArticle(f);
}

class TMethodesLettreEnvoyee : public TObjetInterfacable,
                               public TNonApplicable_IServiceLettreEnvoyeeCP,
                               public TNonApplicable_IServiceLettreEnvoyee {
 public:
  TS_CLASSE(TMethodesLettreEnvoyee, TObjetInterfacable)
  TS_INTERFACES(IServiceLettreEnvoyee, IServiceLettreEnvoyeeCP)
  explicit TMethodesLettreEnvoyee(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The file first (the name checked, kind 3), then the letter naming it.
  IPtr<IResultat> Creer(const UString& ANomFichier, const TFluxSerialisable*& AStreamFichier,
                        const TypeGenreIndividu& AGenreDestinataire,
                        const UString& ANomDestinataire, uint32_t ANumeroDestinataire,
                        const TypeGenreIndividu& AGenreCible, const UString& ANomCible,
                        const UString& ANomClasseCible, uint32_t ANumeroCible,
                        const TypeCategorieMessage& ACategorie, TDateTime ADateEnvoi,
                        const UString& ALibelleLettreType, uint32_t ANumeroLettreType,
                        uint32_t ANumeroEntete, const TypeMediaLettreEnvoyee& AMedia,
                        const TypeProduitMessage& AProduitEnvoyeur,
                        uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (ANomFichier.empty()) ExigerFlux(nullptr);
    ExigerFlux(AStreamFichier);
    ControlerNomFichierLettre(ANomFichier);
    TypeLettreEnvoyee r =
        LettreDe(B, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible,
                 ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                 ALibelleLettreType, ANumeroLettreType, ANumeroEntete, AMedia, AProduitEnvoyeur);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    ServiceRequis<IServiceFichierExterne>(B)->CreerFichier(ANomFichier, GFEX_CourrierArchive,
                                                           AStreamFichier, r.NumeroFichierExterne);
    const uint32_t n = B->XiLettreEnvoyee()->CreerArticle(r);
    LPortee.Valider();
    ANumeroCree = n;
    return nullptr;
  }

  IPtr<IResultat> ChangeModeSuppressionFichierExterne(const bool AOn, bool& AOnPrecedent) override {
    IPtr<IServiceLettreEnvoyeeLocal> s = ServiceRequis<IServiceLettreEnvoyeeLocal>(B);
    AOnPrecedent = s->ModeSuppressionFichierExterne();
    s->DefinirModeSuppressionFichierExterne(AOn);
    return nullptr;
  }

  // The letters sent strictly before the limit, in increasing number.
  IPtr<IResultat> SupprimerToutesAvant(TDateTime ADateLimite,
                                       const TypeOptionOperationTableau& AOption) override {
    TXiLettreEnvoyee* t = B->XiLettreEnvoyee();
    std::vector<uint32_t> l;
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).DateEnvoi < ADateLimite) l.push_back(n);
    return ServiceRequis<IServiceLettreEnvoyee>(B)->SupprimerTableau(l, AOption);
  }

  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    return ServiceRequis<IServiceLettreEnvoyee>(B)->SupprimerTableau(
        B->XiLettreEnvoyee()->GetNumerosArticles(), AOption);
  }

  // The recipient's number, then the target's, cleared in the table; the
  // names, labels and files stay.
  void GererSuppressionCibleOuDestinataire(const TypeGenreIndividu& AGenre,
                                           uint32_t ANumero) override {
    TXiLettreEnvoyee* t = B->XiLettreEnvoyee();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : t->ListerLettresDuDestinataire(ANumero, AGenre)) {
      TypeLettreEnvoyee r = t->Article(n);
      r.NumeroDestinataire = 0;
      t->Modifier(n, r);
    }
    for (uint32_t n : t->ListerLettresDeLaCible(ANumero, AGenre)) {
      TypeLettreEnvoyee r = t->Article(n);
      r.NumeroCible = 0;
      t->Modifier(n, r);
    }
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

class TMethodesLettreEnvoyeeServeur : public TObjetInterfacable,
                                      public TNonApplicable_IServiceLettreEnvoyeeServeur {
 public:
  TS_CLASSE(TMethodesLettreEnvoyeeServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceLettreEnvoyeeServeur)
  explicit TMethodesLettreEnvoyeeServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumero, TFluxSerialisable*& AStream) override {
    AStream = nullptr;
    TypeLettreEnvoyee r;
    B->XiLettreEnvoyee()->LireExistant(ANumero, r);
    ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(r.NumeroFichierExterne, AStream);
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

// The in-process part: letters without a kept document, and the mode.
class TServiceLettreEnvoyeeLocal : public TServiceNebrix,
                                   public TNonApplicable_IServiceLettreEnvoyeeLocal {
 public:
  TS_CLASSE(TServiceLettreEnvoyeeLocal, TServiceNebrix)
  TS_INTERFACES(IServiceLettreEnvoyeeLocal)
  TServiceLettreEnvoyeeLocal(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase)
      : TServiceNebrix(AListe, ANetBase, ABase), B(ABase) {}

  // The file's row alone, named after the label (made one plain name: a
  // label is no path), "_SansFichier_" and the first number that no letter
  // file of the base has.
  IPtr<IResultat> CreerSansFichier(const TypeGenreIndividu& AGenreDestinataire,
                                   const UString& ANomDestinataire, uint32_t ANumeroDestinataire,
                                   const TypeGenreIndividu& AGenreCible, const UString& ANomCible,
                                   const UString& ANomClasseCible, uint32_t ANumeroCible,
                                   const TypeCategorieMessage& ACategorie, TDateTime ADateEnvoi,
                                   const UString& ALibelleLettreType, uint32_t ANumeroLettreType,
                                   const TypeMediaLettreEnvoyee& AMedia,
                                   const TypeProduitMessage& AProduitEnvoyeur,
                                   uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TypeLettreEnvoyee r =
        LettreDe(B, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible,
                 ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi,
                 ALibelleLettreType, ANumeroLettreType, 0, AMedia, AProduitEnvoyeur);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    UString LNom;
    for (uint32_t i = 1;; ++i) {
      LNom = NomSimpleDe(ALibelleLettreType) + u"_SansFichier_" + U(std::to_string(i));
      if (!B->XiFichierExterne()->FichierExiste(GFEX_CourrierArchive, LNom)) break;
    }
    ServiceRequis<IServiceFichierExterne>(B)->CreerEnregistrement(LNom, GFEX_CourrierArchive, 0,
                                                                  u"", r.NumeroFichierExterne);
    const uint32_t n = B->XiLettreEnvoyee()->CreerArticle(r);
    LPortee.Valider();
    ANumeroCree = n;
    return nullptr;
  }

  bool ModeSuppressionFichierExterne() override { return FModeSuppression; }
  void DefinirModeSuppressionFichierExterne(bool AOn) override { FModeSuppression = AOn; }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceLettreEnvoyeeLocal::IID));
  }

 private:
  TBaseXiSco* B;
  bool FModeSuppression = true;
};

}  // namespace service_lettre_envoyee

const TDeclarationService& DeclarationServiceLettreEnvoyee() {
  using namespace service_lettre_envoyee;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceLettreEnvoyee",
      .Interface = IServiceLettreEnvoyee::IID,
      .Table = &LettresEnvoyees,
      .Operations = {{.Methode = u"ModifierLettreType",
                      .Genre = Modification,
                      .Champ = u"NumeroLettreType"},
                     {.Methode = u"ModifierLettreTypeTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroLettreType",
                      .Tableau = true,
                      .EchecsResultatsSeuls = true},
                     {.Methode = u"ModifierDateEnvoi", .Genre = Modification},
                     {.Methode = u"ModifierMedia", .Genre = Modification},
                     {.Methode = u"ModifierMediaTableau",
                      .Genre = Modification,
                      .Champ = u"Media",
                      .Tableau = true},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &DetacherLettreEnvoyee,
                      .Apres = &SupprimerFichierLettreEnvoyee},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .EchecsResultatsSeuls = true,
                      .Avant = &DetacherLettreEnvoyee,
                      .Apres = &SupprimerFichierLettreEnvoyee}},
      .Liens = {{u"ModifierLettreType", u"ANumeroLettreType", &LettresTypesEnvoi,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypesEnvoi,
                 TypeControleLien::ZeroOuExistant},
                {u"Creer", u"ANumeroLettreType", &LettresTypesEnvoi},
                {u"Creer", u"ANumeroEntete", &EntetesEnvoi},
                {u"Creer", u"ANumeroCree", &LettresEnvoyees}},
      .LiensGenre = {{u"Creer", u"ANumeroDestinataire", u"AGenreDestinataire",
                      &InfoType<TypeGenreIndividu>},
                     {u"Creer", u"ANumeroCible", u"AGenreCible", &InfoType<TypeGenreIndividu>},
                     {u"GererSuppressionCibleOuDestinataire", u"ANumeroCibleOuDestinataire",
                      u"AGenreCibleOuDestinataire", &InfoType<TypeGenreIndividu>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesLettreEnvoyee>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLettreEnvoyee);

const TDeclarationService& DeclarationServiceLettreEnvoyeeServeur() {
  using namespace service_lettre_envoyee;
  static const TDeclarationService d{
      .Nom = u"TServiceLettreEnvoyeeServeur",
      .Interface = IServiceLettreEnvoyeeServeur::IID,
      .Table = &LettresEnvoyees,
      .Liens = {{u"RecupererStreamFichier", u"ANumeroLettreEnvoyee", &LettresEnvoyees}},
      .AutorisationsSpeciales = {{u"RecupererStreamFichier", 12}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesLettreEnvoyeeServeur>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLettreEnvoyeeServeur);

using service_lettre_envoyee::TServiceLettreEnvoyeeLocal;
TS_INSCRIRE_SERVICE(TServiceLettreEnvoyeeLocal);

}  // namespace tessaron
