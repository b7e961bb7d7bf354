#include "school/frame/ServiceDeclare.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ProxyServiceLocal.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ServiceDeclareInvalide, u"Déclaration du service %s : %s");
TS_RESOURCESTRING(RS_ServiceDeclareDeuxFois, u"Service déclaré deux fois : %s");
TS_RESOURCESTRING(RS_EchecElementTableau, u"élément d'Ident %d : %s");

namespace {

constexpr size_t KAucun = std::numeric_limits<size_t>::max();

// A record of the table's type for the time of one operation: on the stack
// when it fits (the common case, no allocation per call), else on the heap.
class TTamponEnregistrement {
 public:
  explicit TTamponEnregistrement(const TDescriptionEnregistrement& ADescription)
      : FDescription(ADescription),
        FSurPile(ADescription.TailleEnregistrement <= sizeof(FLocal) &&
                 ADescription.AlignementEnregistrement <= alignof(std::max_align_t)),
        FMemoire(FSurPile
                     ? static_cast<void*>(FLocal)
                     : ::operator new(ADescription.TailleEnregistrement,
                                      std::align_val_t(ADescription.AlignementEnregistrement))) {
    FDescription.ConstruireEnregistrement(FMemoire);
  }
  ~TTamponEnregistrement() {
    FDescription.DetruireEnregistrement(FMemoire);
    if (!FSurPile)
      ::operator delete(FMemoire, std::align_val_t(FDescription.AlignementEnregistrement));
  }
  TTamponEnregistrement(const TTamponEnregistrement&) = delete;
  TTamponEnregistrement& operator=(const TTamponEnregistrement&) = delete;
  void* Adresse() const { return FMemoire; }
  void* Champ(const TInfoChampType& AChamp) const {
    return static_cast<char*>(FMemoire) + AChamp.OffsetCpp;
  }

 private:
  const TDescriptionEnregistrement& FDescription;
  alignas(std::max_align_t) unsigned char FLocal[512];
  bool FSurPile;
  void* FMemoire;
};

// Names compare without regard to case ("AGAEV" sets "Gaev").
const TInfoChampType* ChampDeNom(const TInfoType* ARecord, UStringView ANom) {
  auto Egal = [](UStringView a, UStringView b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
             auto Bas = [](char16_t c) {
               return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
             };
             return Bas(x) == Bas(y);
           });
  };
  for (const TInfoChampType& c : ARecord->Champs)
    if (Egal(c.Nom, ANom)) return &c;
  return nullptr;
}

// The field a declaration names: a field of the record, a dotted path into
// its sub-records, or else the one field of that name in a sub-record (its
// offset from the record's start). Nothing when there is none, or two in
// sub-records.
std::optional<TInfoChampType> ChampDeclare(const TInfoType* ARecord, UStringView ANom) {
  if (const size_t LPoint = ANom.find(u'.'); LPoint != UStringView::npos) {
    const TInfoChampType* c = ChampDeNom(ARecord, ANom.substr(0, LPoint));
    if (!c || c->Type->Genre != tkRecord) return std::nullopt;
    std::optional<TInfoChampType> r = ChampDeclare(c->Type, ANom.substr(LPoint + 1));
    if (r) r->OffsetCpp += c->OffsetCpp;
    return r;
  }
  if (const TInfoChampType* c = ChampDeNom(ARecord, ANom)) return *c;
  std::optional<TInfoChampType> r;
  for (const TInfoChampType& c : ARecord->Champs) {
    if (c.Type->Genre != tkRecord) continue;
    std::optional<TInfoChampType> x = ChampDeclare(c.Type, ANom);
    if (!x) continue;
    if (r) return std::nullopt;
    x->OffsetCpp += c.OffsetCpp;
    r = std::move(x);
  }
  return r;
}

// "ANumeroCree" -> "NumeroCree"; names without the leading A are kept.
UStringView SansA(UStringView ANom) {
  return ANom.size() > 1 && ANom[0] == u'A' ? ANom.substr(1) : ANom;
}

bool EstNumero(const TInfoParametreMethode& AParametre) {
  return AParametre.Type == InfoType<uint32_t>() && (AParametre.Drapeaux & pfArray) == 0;
}

bool EstSortieNumero(const TInfoParametreMethode& AParametre) {
  return EstNumero(AParametre) && (AParametre.Drapeaux & (pfOut | pfVar)) != 0;
}

// The array of an array variant: the first parameter, or for a modification
// replaced whole the first array of numbers (the first parameter when none).
size_t PlaceDuTableau(const TOperationDeclaree& AOperation,
                      const std::vector<TInfoParametreMethode>& AParametres) {
  if (!AOperation.Remplacer) return 0;
  const auto it =
      std::find_if(AParametres.begin(), AParametres.end(), [](const TInfoParametreMethode& x) {
        return (x.Drapeaux & pfArray) != 0 && x.Type == InfoType<uint32_t>();
      });
  return it == AParametres.end() ? 0 : static_cast<size_t>(it - AParametres.begin());
}

}  // namespace

// A declared method, checked once against the interface and the record.
struct TServiceDeclare::TMethode {
  int32_t Indice = 0;
  const TInfoMethodeType* Info = nullptr;
  const TOperationDeclaree* Operation = nullptr;
  size_t Numero = KAucun;  // the article's number, or the array of numbers
  size_t Sortie = KAucun;  // creations: the number made
  size_t Modele = KAucun;  // CreerSurModele: the record
  size_t Option = KAucun;  // arrays: the error policy
  // Creation: each parameter and its field; Modification: the one set.
  std::vector<std::pair<size_t, TInfoChampType>> Champs;
  // The linked numbers checked before the operation runs.
  std::vector<std::pair<size_t, const TLienDeclare*>> Controles;
};

// The arguments of one call, by parameter index or name.
class TServiceDeclare::TArguments {
 public:
  TArguments(const TInfoMethodeType& AMethode, TCadreAppel& ACadre)
      : FMethode(AMethode), FCadre(ACadre), FDecalage(AMethode.TypeResultat ? 1 : 0) {
    VerifierCadre(ACadre, static_cast<int32_t>(AMethode.Parametres.size() + FDecalage),
                  AMethode.Nom.c_str());
  }
  void* Valeur(size_t AParametre) const { return FCadre.Valeurs[AParametre + FDecalage]; }
  void* Resultat() const { return FDecalage ? FCadre.Valeurs[0] : nullptr; }
  void* ParNom(UStringView ANom) const {
    for (size_t i = 0; i < FMethode.Parametres.size(); ++i)
      if (FMethode.Parametres[i].Nom == ANom) return Valeur(i);
    return nullptr;
  }
  uint32_t Numero(size_t AParametre) const {
    return *static_cast<const uint32_t*>(Valeur(AParametre));
  }

 private:
  const TInfoMethodeType& FMethode;
  TCadreAppel& FCadre;
  size_t FDecalage;
};

TServiceDeclare::TServiceDeclare(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                 TBaseXiSco* ABase, const TDeclarationService& ADeclaration)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase), FDeclaration(ADeclaration) {
  VerifierDeclaration();
  if (FDeclaration.MethodesPropres) {
    FPropres = FDeclaration.MethodesPropres(ABase);
    FInterfacePropres = FPropres ? FInterface->InterfaceDe(FPropres.get()) : nullptr;
    if (!FInterfacePropres)
      throw EInvalidOperation(Format(
          RS_ServiceDeclareInvalide,
          {FDeclaration.Nom, u"méthodes propres sans l'interface " + UString(FInterface->Nom)}));
  }
  FSouche = FInterface->CreerSouche(this);
}

TServiceDeclare::~TServiceDeclare() {
  delete FSouche;
}

TXiClientServeur_* TServiceDeclare::Table() const {
  return FTable;
}

// --- The declaration against the interface and the record.

void TServiceDeclare::VerifierDeclaration() {
  auto Refus = [&](const UString& AMotif) {
    return EInvalidOperation(Format(RS_ServiceDeclareInvalide, {FDeclaration.Nom, AMotif}));
  };
  FInterface = InterfaceInvocable(FDeclaration.Interface);
  if (!FInterface) throw Refus(u"interface sans code généré " + FDeclaration.Interface.VersTexte());
  if (FDeclaration.Table) FTable = FDeclaration.Table(FBaseXiSco);
  if (!FTable) throw Refus(u"table absente");
  const TInfoType* LRecord = Table()->Description().TypeInfo;
  const std::vector<TInfoMethodeType>& LMethodes = FInterface->Methodes();
  FMethodes.resize(static_cast<size_t>(FInterface->NombreMethodes));
  for (const auto& a : FDeclaration.AutorisationsSpeciales)
    if (std::none_of(LMethodes.begin(), LMethodes.end(),
                     [&](const TInfoMethodeType& m) { return m.Nom == a.first; }))
      throw Refus(u"méthode absente de l'interface " + a.first);
  for (const TOperationDeclaree& o : FDeclaration.Operations) {
    const auto it = std::find_if(LMethodes.begin(), LMethodes.end(),
                                 [&](const TInfoMethodeType& m) { return m.Nom == o.Methode; });
    if (it == LMethodes.end()) throw Refus(u"méthode absente de l'interface " + o.Methode);
    auto m = std::make_unique<TMethode>();
    m->Indice = static_cast<int32_t>(it - LMethodes.begin()) + 3;
    m->Info = &*it;
    m->Operation = &o;
    const std::vector<TInfoParametreMethode>& p = it->Parametres;
    for (const UString& h : o.ParametresHorsChamps)
      if (std::none_of(p.begin(), p.end(),
                       [&](const TInfoParametreMethode& x) { return x.Nom == h; }))
        throw Refus(o.Methode + u" : aucun paramètre " + h);
    const auto HorsChamp = [&](const TInfoParametreMethode& x) {
      return std::find(o.ParametresHorsChamps.begin(), o.ParametresHorsChamps.end(), x.Nom) !=
             o.ParametresHorsChamps.end();
    };
    auto Champ = [&](size_t AParametre, UStringView ANom) {
      const std::optional<TInfoChampType> c = ChampDeclare(LRecord, ANom);
      if (!c)
        throw Refus(o.Methode + u" : aucun champ " + UString(ANom) + u" dans l'enregistrement");
      if (c->Type != p[AParametre].Type || !c->Type->Operations.Copier)
        throw Refus(o.Methode + u" : " + p[AParametre].Nom + u" n'est pas du type du champ " +
                    c->Nom);
      m->Champs.emplace_back(AParametre, *c);
    };
    if ((o.ArretAuPremierEchec || o.SansSucces || o.SansResultat || o.GardeTableau ||
         o.GarderPrecedents) &&
        !o.Tableau)
      throw Refus(o.Methode + u" : forme de tableau sans tableau");
    if (o.JournaliserEchecs && !o.SansResultat)
      throw Refus(o.Methode + u" : échecs journalisés hors d'un tableau sans résultat");
    if (o.GarderPrecedents && o.ArretAuPremierEchec)
      throw Refus(o.Methode + u" : arrêt au premier échec et précédents gardés à la fois");
    if (o.Tableau) {
      if (o.Genre != TypeOperationDeclaree::Modification &&
          o.Genre != TypeOperationDeclaree::Suppression)
        throw Refus(o.Methode +
                    u" : seules modifications et suppressions ont une variante tableau");
      const bool LProcedure = o.ArretAuPremierEchec || o.SansResultat;
      const TInfoType* LResultat = LProcedure ? nullptr : InfoType<IPtr<IResultat>>();
      const size_t LTableau = PlaceDuTableau(o, p);
      if (p.size() < 2 || LTableau + 1 >= p.size() || (p[LTableau].Drapeaux & pfArray) == 0 ||
          p[LTableau].Type != InfoType<uint32_t>() ||
          p.back().Type != InfoType<TypeOptionOperationTableau>() || it->TypeResultat != LResultat)
        throw Refus(o.Methode +
                    (LProcedure ? u" : (tableau de numéros, ..., AOption) sans résultat attendu"
                                : u" : (tableau de numéros, ..., AOption): IResultat attendu"));
      m->Numero = LTableau;
      m->Option = p.size() - 1;
    }
    switch (o.Genre) {
      case TypeOperationDeclaree::Creation:
        if (p.empty() || !EstSortieNumero(p.back()))
          throw Refus(o.Methode + u" : numéro créé attendu en dernier");
        m->Sortie = p.size() - 1;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
          if (HorsChamp(p[i])) continue;
          const auto r = std::find_if(o.ChampsDesParametres.begin(), o.ChampsDesParametres.end(),
                                      [&](const auto& c) { return c.first == p[i].Nom; });
          Champ(i, r != o.ChampsDesParametres.end() ? UStringView(r->second) : SansA(p[i].Nom));
        }
        break;
      case TypeOperationDeclaree::CreationSurModele:
        if (p.size() != 2 + o.ParametresHorsChamps.size() || p[0].Type != LRecord ||
            !EstSortieNumero(p.back()) || !std::all_of(p.begin() + 1, p.end() - 1, HorsChamp))
          throw Refus(o.Methode +
                      u" : (enregistrement, paramètres hors champs, numéro créé) attendu");
        m->Modele = 0;
        m->Sortie = p.size() - 1;
        break;
      case TypeOperationDeclaree::Modification: {
        if (o.Remplacer) {
          // The hook's own operation, with any parameters: only the number
          // (or the array, checked above) is the frame's.
          if (!o.Tableau) {
            if (p.empty() || !EstNumero(p[0]))
              throw Refus(o.Methode + u" : numéro attendu en premier");
            m->Numero = 0;
          }
          break;
        }
        if (!o.Tableau) {
          if (p.size() != 2 || !EstNumero(p[0]))
            throw Refus(o.Methode + u" : (numéro, valeur) attendu");
          m->Numero = 0;
        } else if (p.size() != 3) {
          throw Refus(o.Methode + u" : (tableau de numéros, valeur, AOption) attendu");
        }
        UString LChamp = o.Champ;
        if (LChamp.empty()) {
          LChamp = o.Methode;
          if (LChamp.starts_with(u"Modifier")) LChamp.erase(0, 8);
          if (o.Tableau && LChamp.ends_with(u"Tableau")) LChamp.erase(LChamp.size() - 7);
        }
        Champ(1, LChamp);  // the value follows the number, or the array
        break;
      }
      case TypeOperationDeclaree::ModificationSurModele:
        if (o.Tableau || p.size() != 2 || !EstNumero(p[0]) || p[1].Type != LRecord)
          throw Refus(o.Methode + u" : (numéro, enregistrement) attendu");
        m->Numero = 0;
        m->Modele = 1;
        break;
      case TypeOperationDeclaree::Suppression:
        // The parameters after the number (the array) are the hooks'.
        if (!o.Tableau) {
          if (p.empty() || !EstNumero(p[0]))
            throw Refus(o.Methode + u" : numéro attendu en premier");
          m->Numero = 0;
        }
        break;
      case TypeOperationDeclaree::SuppressionTotale:
        if (!p.empty()) throw Refus(o.Methode + u" : aucun paramètre attendu");
        break;
    }
    std::unique_ptr<TMethode>& LPlace = FMethodes[static_cast<size_t>(m->Indice)];
    if (LPlace) throw Refus(u"méthode déclarée deux fois " + o.Methode);
    LPlace = std::move(m);
  }
  for (const TLienDeclare& l : FDeclaration.Liens) {
    if (l.Controle == TypeControleLien::Aucun) continue;
    const auto m = std::find_if(FMethodes.begin(), FMethodes.end(),
                                [&](const auto& x) { return x && x->Info->Nom == l.Methode; });
    if (m == FMethodes.end())
      throw Refus(u"contrôle du lien " + l.Parametre + u" hors des opérations déclarées");
    const auto& p = (*m)->Info->Parametres;
    const auto q = std::find_if(
        p.begin(), p.end(), [&](const TInfoParametreMethode& x) { return x.Nom == l.Parametre; });
    if (q == p.end() || !EstNumero(*q) || (q->Drapeaux & (pfOut | pfVar)) != 0)
      throw Refus(l.Methode + u" : " + l.Parametre + u" n'est pas un numéro à contrôler");
    (*m)->Controles.emplace_back(static_cast<size_t>(q - p.begin()), &l);
  }
}

// --- The object and its synthesised interface.

bool TServiceDeclare::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (TServiceNebrix::ChercherInterface(AGuid, ASortie)) return true;
  if (!FSouche || AGuid != FInterface->Guid) return false;
  *ASortie = FSouche->PointeurInterfaceSouche();
  FSouche->InterfaceSouche()->_AddRef();
  return true;
}

namespace service_declare {
// Methods of declared services running on this thread, outermost first.
thread_local int GProfondeurAppels = 0;

struct TProfondeurAppel {
  TProfondeurAppel() { ++GProfondeurAppels; }
  ~TProfondeurAppel() { --GProfondeurAppels; }
  TProfondeurAppel(const TProfondeurAppel&) = delete;
  TProfondeurAppel& operator=(const TProfondeurAppel&) = delete;
};
}  // namespace service_declare

bool AppelDeclareImbrique() {
  return service_declare::GProfondeurAppels > 1;
}

void TServiceDeclare::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  if (AIndice >= 0 && AIndice <= 2) {
    DeleguerAppelIInterface(static_cast<IInterface*>(this), AIndice, ACadre);
    return;
  }
  const service_declare::TProfondeurAppel LProfondeur;
  const TMethode* m = static_cast<size_t>(AIndice) < FMethodes.size()
                          ? FMethodes[static_cast<size_t>(AIndice)].get()
                          : nullptr;
  if (!m && FInterfacePropres) {
    FInterface->Deleguer(FInterfacePropres, AIndice, ACadre);
    return;
  }
  if (!m) {
    // As the placeholder of an interface answers a method not carried out.
    const auto& LMethodes = FInterface->Methodes();
    const size_t i = static_cast<size_t>(AIndice) - 3;
    const UString LOperation =
        UString(FInterface->Nom) + u"." + (i < LMethodes.size() ? LMethodes[i].Nom : u"?");
    LeverOperationNonApplicable(LOperation.c_str());
  }
  TArguments LArguments(*m->Info, ACadre);
  if (m->Operation->Tableau)
    ExecuterTableau(*m, LArguments);
  else
    Executer(*m, LArguments, m->Numero == KAucun ? 0 : LArguments.Numero(m->Numero));
}

void TServiceDeclare::DeclarerProxies() {
  if (FDeclaration.Locale) {
    IPtr<TProxyServiceInvocable> LLocal = Nouveau<TProxyServiceLocal>(FDeclaration.Interface);
    LLocal->SetService(IPtr<IInterface>(FSouche->InterfaceSouche()));
    FListeProxies->AjouterProxy(LLocal);
    return;
  }
  IPtr<TProxyServiceInvocable> LProxy =
      CreerProxyServiceAssociation(FDeclaration.Interface, [this](IInfoServiceInvocable* i) {
        TXiClientServeur_* t = Table();
        for (const auto& [LMethode, LValeur] : FDeclaration.AutorisationsSpeciales)
          MethodeDeclaree(i, LMethode).FAutorisationsSpeciales |= LValeur;
        for (const auto& m : FMethodes) {
          if (!m) continue;
          const UString& LNom = m->Info->Nom;
          const auto& p = m->Info->Parametres;
          if (m->Operation->Tableau)
            DeclarerSerialisateurNumeroArticle(i, LNom, p[m->Numero].Nom + u".Elements", t);
          else if (m->Numero != KAucun)
            DeclarerSerialisateurNumeroArticle(i, LNom, p[m->Numero].Nom, t);
          if (m->Sortie != KAucun) DeclarerSerialisateurNumeroArticle(i, LNom, p[m->Sortie].Nom, t);
          if (m->Modele != KAucun) DeclarerSerialisateurArticle(i, LNom, p[m->Modele].Nom, t);
        }
        for (const TLienDeclare& l : FDeclaration.Liens) {
          if (l.Enregistrement)
            DeclarerSerialisateurArticle(i, l.Methode, l.Parametre, l.Table(FBaseXiSco));
          else
            DeclarerSerialisateurNumeroArticle(i, l.Methode, l.Parametre, l.Table(FBaseXiSco));
        }
        for (const TLienGenreDeclare& l : FDeclaration.LiensGenre) {
          const std::vector<TXiClientServeur_*> LTables =
              FBaseXiSco->GenresAssoc()->Tables(l.TypeGenre());
          if (!LTables.empty())
            DeclarerSerialisateurNumeroEtGenreArticle(i, l.Methode, l.Parametre,
                                                      static_cast<int32_t>(LTables.size()) - 1,
                                                      LTables, l.ParametreGenre);
        }
      });
  // The proxy calls the synthesised interface, which counts on this object.
  LProxy->SetService(IPtr<IInterface>(FSouche->InterfaceSouche()));
  FListeProxies->AjouterProxy(LProxy);
}

// --- The operations.

void TServiceDeclare::Executer(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero) {
  const TOperationDeclaree& o = *AMethode.Operation;
  // A refused creation answers 0, whatever the caller's variable held.
  if (AMethode.Sortie != KAucun) *static_cast<uint32_t*>(AArguments.Valeur(AMethode.Sortie)) = 0;
  for (const auto& [LParametre, LLien] : AMethode.Controles)
    TCustomXi::VerifierArticleExiste(LLien->Table(FBaseXiSco), AArguments.Numero(LParametre),
                                     LLien->Controle == TypeControleLien::ZeroOuExistant);
  if (o.Avant || o.Apres || o.Remplacer) {
    // A hook may write: the whole operation in one level, undone when a
    // hook or the write raises.
    TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
    ExecuterOperation(AMethode, AArguments, ANumero);
    LPortee.Valider();
  } else {
    ExecuterOperation(AMethode, AArguments, ANumero);
  }
}

void TServiceDeclare::ExecuterOperation(const TMethode& AMethode, TArguments& AArguments,
                                        uint32_t ANumero) {
  const TOperationDeclaree& o = *AMethode.Operation;
  if (o.Remplacer) {
    TAppelDeclare LAppel{FBaseXiSco,    Table(),
                         AMethode.Info, ANumero,
                         nullptr,       [&](UStringView ANom) { return AArguments.ParNom(ANom); }};
    o.Remplacer(LAppel);
    return;
  }
  switch (o.Genre) {
    case TypeOperationDeclaree::Creation:
      Creer(AMethode, AArguments);
      return;
    case TypeOperationDeclaree::CreationSurModele:
      CreerSurModele(AMethode, AArguments);
      return;
    case TypeOperationDeclaree::Modification:
      Modifier(AMethode, AArguments, ANumero);
      return;
    case TypeOperationDeclaree::ModificationSurModele:
      ModifierSurModele(AMethode, AArguments, ANumero);
      return;
    case TypeOperationDeclaree::Suppression:
      Supprimer(AMethode, AArguments, ANumero);
      return;
    case TypeOperationDeclaree::SuppressionTotale:
      SupprimerToutes(AMethode, AArguments);
      return;
  }
}

// An existing article; one the table refuses as a default article, unless
// the operation checks existence alone.
void TServiceDeclare::ControlerArticle(const TMethode& AMethode, uint32_t ANumero,
                                       bool ASuppression) {
  TXiClientServeur_* t = Table();
  if (!AMethode.Operation->ControlerParDefaut)
    TCustomXi::VerifierArticleExiste(t, ANumero, false);
  else if (ASuppression)
    ControlerArticleSupprimable(t, ANumero);
  else
    ControlerArticleModifiable(t, ANumero);
}

// The defaults of the table, then each parameter into its field.
void TServiceDeclare::Creer(const TMethode& AMethode, TArguments& AArguments) {
  TXiClientServeur_* t = Table();
  uint32_t& LCree = *static_cast<uint32_t*>(AArguments.Valeur(AMethode.Sortie));
  LCree = 0;
  TTamponEnregistrement r(t->Description());
  t->InitialiserArticle(r.Adresse());
  for (const auto& [LParametre, LChamp] : AMethode.Champs)
    LChamp.Type->Operations.Copier(AArguments.Valeur(LParametre), r.Champ(LChamp));
  TAppelDeclare LAppel{FBaseXiSco,    t,
                       AMethode.Info, 0,
                       r.Adresse(),   [&](UStringView ANom) { return AArguments.ParNom(ANom); }};
  if (AMethode.Operation->Avant) AMethode.Operation->Avant(LAppel);
  if (LAppel.Ignorer) return;
  LAppel.Numero = t->CreerArticle(r.Adresse());
  if (AMethode.Operation->Apres) AMethode.Operation->Apres(LAppel);
  LCree = LAppel.Numero;
}

// The record as given, its Ident cleared.
void TServiceDeclare::CreerSurModele(const TMethode& AMethode, TArguments& AArguments) {
  TXiClientServeur_* t = Table();
  uint32_t& LCree = *static_cast<uint32_t*>(AArguments.Valeur(AMethode.Sortie));
  LCree = 0;
  const TDescriptionEnregistrement& d = t->Description();
  TTamponEnregistrement r(d);
  d.Copier(AArguments.Valeur(AMethode.Modele), r.Adresse());
  if (const TInfoChampType* c = ChampDeNom(d.TypeInfo, u"Ident"))
    c->Type->EcrireOrdinal(r.Champ(*c), 0);
  TAppelDeclare LAppel{FBaseXiSco,    t,
                       AMethode.Info, 0,
                       r.Adresse(),   [&](UStringView ANom) { return AArguments.ParNom(ANom); }};
  if (AMethode.Operation->Avant) AMethode.Operation->Avant(LAppel);
  if (LAppel.Ignorer) return;
  LAppel.Numero = t->CreerArticle(r.Adresse());
  if (AMethode.Operation->Apres) AMethode.Operation->Apres(LAppel);
  LCree = LAppel.Numero;
}

// An existing, modifiable article, one field set.
void TServiceDeclare::Modifier(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero) {
  TXiClientServeur_* t = Table();
  ControlerArticle(AMethode, ANumero, false);
  const auto& [LParametre, LChamp] = AMethode.Champs.front();
  TTamponEnregistrement r(t->Description());
  t->LireArticle(ANumero, r.Adresse());
  LChamp.Type->Operations.Copier(AArguments.Valeur(LParametre), r.Champ(LChamp));
  const TOperationDeclaree& o = *AMethode.Operation;
  if (!o.Avant && !o.Apres) {
    t->Modifier(ANumero, r.Adresse());
    return;
  }
  TAppelDeclare LAppel{FBaseXiSco,    t,
                       AMethode.Info, ANumero,
                       r.Adresse(),   [&](UStringView ANom) { return AArguments.ParNom(ANom); }};
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  t->Modifier(ANumero, r.Adresse());
  if (o.Apres) o.Apres(LAppel);
}

// An existing, modifiable article, the whole record given written over it;
// the article keeps its Ident.
void TServiceDeclare::ModifierSurModele(const TMethode& AMethode, TArguments& AArguments,
                                        uint32_t ANumero) {
  TXiClientServeur_* t = Table();
  ControlerArticle(AMethode, ANumero, false);
  const TDescriptionEnregistrement& d = t->Description();
  TTamponEnregistrement r(d);
  d.Copier(AArguments.Valeur(AMethode.Modele), r.Adresse());
  if (const TInfoChampType* c = ChampDeNom(d.TypeInfo, u"Ident"))
    c->Type->EcrireOrdinal(r.Champ(*c), t->GetIdent(ANumero));
  const TOperationDeclaree& o = *AMethode.Operation;
  TAppelDeclare LAppel{FBaseXiSco,    t,
                       AMethode.Info, ANumero,
                       r.Adresse(),   [&](UStringView ANom) { return AArguments.ParNom(ANom); }};
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  t->Modifier(ANumero, r.Adresse());
  if (o.Apres) o.Apres(LAppel);
}

// An existing, deletable article; the hooks see the record as it was.
void TServiceDeclare::Supprimer(const TMethode& AMethode, TArguments& AArguments,
                                uint32_t ANumero) {
  TXiClientServeur_* t = Table();
  ControlerArticle(AMethode, ANumero, true);
  const TOperationDeclaree& o = *AMethode.Operation;
  if (!o.Avant && !o.Apres) {
    t->Supprimer(ANumero);
    return;
  }
  TTamponEnregistrement r(t->Description());
  t->LireArticle(ANumero, r.Adresse());
  TAppelDeclare LAppel{FBaseXiSco,    t,
                       AMethode.Info, ANumero,
                       r.Adresse(),   [&](UStringView ANom) { return AArguments.ParNom(ANom); }};
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  t->Supprimer(ANumero);
  if (o.Apres) o.Apres(LAppel);
}

// Every article as Supprimer deletes it, in one level: one refusal undoes all.
void TServiceDeclare::SupprimerToutes(const TMethode& AMethode, TArguments& AArguments) {
  TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
  for (uint32_t n : Table()->GetNumerosArticles()) Supprimer(AMethode, AArguments, n);
  LPortee.Valider();
}

// The scalar operation on each element, under the caller's policy.
void TServiceDeclare::ExecuterTableau(const TMethode& AMethode, TArguments& AArguments) {
  const std::span<const uint32_t> LElements =
      SpanDeTableauOuvert<const uint32_t>(AArguments.Valeur(AMethode.Numero));
  // Made before the first element, dropped after the last or the failure.
  const std::shared_ptr<void> LGarde =
      AMethode.Operation->GardeTableau ? AMethode.Operation->GardeTableau(FBaseXiSco) : nullptr;
  if (AMethode.Operation->ArretAuPremierEchec) {
    for (uint32_t n : LElements) Executer(AMethode, AArguments, n);
    return;
  }
  const auto LOption =
      *static_cast<const TypeOptionOperationTableau*>(AArguments.Valeur(AMethode.Option));
  IPtr<IResultat> LResultat = AMethode.Operation->Genre == TypeOperationDeclaree::Suppression
                                  ? CreerResultatSuppressionTableauPartielle(0)
                                  : CreerResultatModificationTableauPartielle(0);
  // Under the cancelling policy the first failure raises: the caller has it.
  const bool LJournaliser = AMethode.Operation->JournaliserEchecs && LOption != OOT_AnnulerSiErreur;
  std::vector<TEchecElement> LEchecs;
  IPtr<IResultat> r = ExecuterSurTableauEnNiveaux(
      FBaseXiSco, LResultat, Table(), LElements, LOption,
      [&](uint32_t n) {
        if (!LJournaliser) {
          Executer(AMethode, AArguments, n);
          return;
        }
        // The Ident before the element runs: a deletion takes it away.
        const uint32_t LIdent = n != 0 && Table()->ArticleExiste(n) ? Table()->GetIdent(n) : 0;
        try {
          Executer(AMethode, AArguments, n);
        } catch (const Exception& e) {
          LEchecs.push_back({LIdent, e.NomClasse(), e.Message()});
          throw;
        }
      },
      !AMethode.Operation->SansSucces, AMethode.Operation->GarderPrecedents);
  JournaliserEchecs(AMethode, LEchecs);
  if (void* LSortie = AArguments.Resultat()) *static_cast<IPtr<IResultat>*>(LSortie) = r;
}

// Each failed element of a procedure, in the order met; nothing when the
// server keeps no exception journal.
void TServiceDeclare::JournaliserEchecs(const TMethode& AMethode,
                                        const std::vector<TEchecElement>& AEchecs) const {
  if (AEchecs.empty()) return;
  const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>();
  if (!j) return;
  const UString LContexte = UString(FInterface->Nom) + u"." + AMethode.Info->Nom;
  for (const TEchecElement& e : AEchecs)
    j->EcrireException(e.Classe, Format(RS_EchecElementTableau, {e.Ident, e.Message}), LContexte);
}

IPtr<IResultat> ExecuterSurTableauEnNiveaux(TBaseXiSco* ABase, const IPtr<IResultat>& AResultat,
                                            TXiClientServeur_* ATable,
                                            std::span<const uint32_t> AElements,
                                            TypeOptionOperationTableau AOption,
                                            const std::function<void(uint32_t)>& AOperation,
                                            bool ACompterSucces, bool AGarderPrecedents) {
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r;
  try {
    r = ExecuterSurTableau(
        AResultat, ATable, AElements, AOption,
        [&](uint32_t n) {
          TPorteeTransaction LElement(ABase, 0, TypeRepliTransaction::Tables);
          AOperation(n);
          LElement.Valider();
        },
        ACompterSucces);
  } catch (...) {
    // The failed element's own level is already undone.
    if (AGarderPrecedents) LPortee.Valider();
    throw;
  }
  LPortee.Valider();
  return r;
}

namespace {

// The offset of the number field AChamp (dotted into sub-records) in the
// records of ATable. Raises EInvalidOperation when there is none.
size_t DecalageChampNumero(TXiClientServeur_* ATable, UStringView AChamp) {
  const TInfoType* LType = ATable->Description().TypeInfo;
  const TInfoChampType* c = nullptr;
  size_t LDecalage = 0;
  for (UStringView LReste = AChamp; LType;) {
    const size_t LPoint = LReste.find(u'.');
    c = ChampDeNom(LType, LReste.substr(0, LPoint));
    if (!c) break;
    LDecalage += c->OffsetCpp;
    if (LPoint == UStringView::npos) break;
    LReste = LReste.substr(LPoint + 1);
    LType = c->Type;
    c = nullptr;
  }
  if (!c || c->Type != InfoType<uint32_t>())
    throw EInvalidOperation(u"aucun champ numéro " + UString(AChamp));
  return LDecalage;
}

}  // namespace

std::vector<uint32_t> ArticlesDontChampVaut(TXiClientServeur_* ATable, UStringView AChamp,
                                            uint32_t AValeur) {
  const size_t LDecalage = DecalageChampNumero(ATable, AChamp);
  std::vector<uint32_t> r;
  for (uint32_t n : ATable->GetNumerosArticles()) {
    const auto* e = static_cast<const char*>(ATable->Enregistrement(n));
    if (e && *reinterpret_cast<const uint32_t*>(e + LDecalage) == AValeur) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> RemplacerNumeroDansArticles(TXiClientServeur_* ATable, UStringView AChamp,
                                                  uint32_t AAncien, uint32_t ANouveau) {
  const size_t LDecalage = DecalageChampNumero(ATable, AChamp);
  const std::vector<uint32_t> L = ArticlesDontChampVaut(ATable, AChamp, AAncien);
  for (uint32_t n : L) {
    TTamponEnregistrement r(ATable->Description());
    ATable->LireArticle(n, r.Adresse());
    *reinterpret_cast<uint32_t*>(static_cast<char*>(r.Adresse()) + LDecalage) = ANouveau;
    ATable->Modifier(n, r.Adresse());
  }
  return L;
}

// --- Registration.

namespace {

struct TDeclarationInscrite {
  const TDeclarationService& (*Declaration)();
  const char* Source;
};

std::vector<TDeclarationInscrite>& Inscrits() {
  static std::vector<TDeclarationInscrite> LInscrits;
  return LInscrits;
}

}  // namespace

bool InscrireServiceDeclare(const TDeclarationService& (*ADeclaration)(), const char* ASource) {
  auto& l = Inscrits();
  if (!ADeclaration || std::any_of(l.begin(), l.end(), [&](const TDeclarationInscrite& i) {
        return i.Declaration == ADeclaration;
      }))
    return true;
  l.push_back({ADeclaration, ASource ? ASource : ""});
  // Among the base's services, under the declaration's name.
  return InscrireService(ADeclaration().Nom, [ADeclaration](TListeProxiesServicesInvocables* AListe,
                                                            TNetBase* ANetBase, TBaseXiSco* ABase) {
    Nouveau<TServiceDeclare>(AListe, ANetBase, ABase, ADeclaration());
  });
}

std::vector<const TDeclarationService*> ServicesDeclares() {
  return ServicesDeclaresDe("");
}

std::vector<const TDeclarationService*> ServicesDeclaresDe(std::string_view ADossier) {
  std::vector<const TDeclarationService*> r;
  for (const TDeclarationInscrite& i : Inscrits())
    if (std::string_view(i.Source).find(ADossier) != std::string_view::npos)
      r.push_back(&i.Declaration());
  std::sort(r.begin(), r.end(), [](const auto* a, const auto* b) { return a->Nom < b->Nom; });
  const auto it = std::adjacent_find(r.begin(), r.end(),
                                     [](const auto* a, const auto* b) { return a->Nom == b->Nom; });
  if (it != r.end()) throw EInvalidOperation(Format(RS_ServiceDeclareDeuxFois, {(*it)->Nom}));
  return r;
}

void CreerServicesDeclares(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                           TBaseXiSco* ABase) {
  for (const TDeclarationService* d : ServicesDeclares())
    Nouveau<TServiceDeclare>(AListe, ANetBase, ABase, *d);
}

}  // namespace tessaron
