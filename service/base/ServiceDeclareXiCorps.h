// The body of TServiceDeclareDe, included by the one unit of each base that
// instantiates it (template class TServiceDeclareDe<...>).
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "database/PorteeTransaction.h"
#include "database/XiCS.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/ProxyServiceLocal.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceDeclareXi.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ServiceDeclareInvalide, u"Déclaration du service %s : %s");
TS_RESOURCESTRING(RS_EchecElementTableau, u"élément d'Ident %d : %s");

// The generic proxy of CreerProxyServiceDeclare, its description made at its
// first use (ADeclarer then run, and freed with what it holds): for the
// declared services of a base, which are all made at its opening and few of
// which are used.
IPtr<TProxyServiceInvocable> CreerProxyServiceDeclareDiffere(
    const TGUID& AGuid, std::function<void(IInfoServiceInvocable*)> ADeclarer,
    uint32_t ATypesDeClient);

namespace service_declare {

inline constexpr size_t KAucun = static_cast<size_t>(-1);

struct TMethodeDeclaree {
  int32_t Indice = 0;
  const TInfoMethodeType* Info = nullptr;
  size_t Operation = 0;    // in the declaration's Operations
  size_t Numero = KAucun;  // the article's number, or the array of numbers
  size_t Sortie = KAucun;  // creations: the number made
  size_t Modele = KAucun;  // CreerSurModele: the record
  size_t Option = KAucun;  // arrays: the error policy
  // Creation: each parameter and its field; Modification: the one set.
  std::vector<std::pair<size_t, TInfoChampType>> Champs;
  // The linked numbers checked before the operation runs: {parameter, link}.
  std::vector<std::pair<size_t, size_t>> Controles;
  // A creation's array: the links checked on each element before its Creer.
  std::vector<size_t> ControlesElements;
};

// A serialiser the proxy's description takes: of an article number or of a
// whole record, of the service's table or of a link's.
struct TSerialisateurDeclare {
  // The method's index in the description (the three of IInterface first)
  // and the parameter's (its result first), or -1: found by name.
  int32_t Methode = -1;
  int32_t Parametre = -1;
  const UString* NomMethode = nullptr;  // in the declaration or the interface
  UString Nom;                          // the parameter's, dotted into it
  size_t LongueurTete = 0;              // of Nom's head, before its first dot
  bool Elements = false;                // Nom names the elements of its head
  bool Enregistrement = false;
  size_t Lien = KAucun;  // in the declaration's Liens; KAucun: the service's table
};

struct TDeclarationVerifiee {
  const TInterfaceInvocable* Interface = nullptr;
  const TInfoType* Record = nullptr;
  TMethodesDeclarees Methodes;  // by method index
  // In the order they are declared, a later one replacing an earlier one on
  // the same parameter.
  std::vector<TSerialisateurDeclare> Serialisateurs;
};

// The check of a lasting declaration made earlier against the same interface
// and record; nil when none.
std::shared_ptr<const TDeclarationVerifiee> VerificationConnue(
    const void* ADeclaration, const TInterfaceInvocable* AInterface, const TInfoType* ARecord);
// Keeps AVerifiee for the next services of ADeclaration, when it lasts.
void NoterVerification(const void* ADeclaration,
                       const std::shared_ptr<const TDeclarationVerifiee>& AVerifiee);
// True when no two of the names of AMethode's parameters (and "Result" for a
// function) are equal without regard to case.
bool NomsParametresDistincts(const TInfoMethodeType& AMethode);
// The parameter, or the field or elements of one, that ASerialisateur is
// declared on in AMethode: from the places found at the check, else by name
// as SetSerialisateurParametre finds it (EListError when none).
TInfoParametreServiceInvocable& ParametreDeclare(TInfoMethodeServiceInvocable& AMethode,
                                                 const TSerialisateurDeclare& ASerialisateur);

// Names compare without regard to case ("AGAEV" sets "Gaev").
const TInfoChampType* ChampDeNom(const TInfoType* ARecord, UStringView ANom);
// The field a declaration names: a field of the record, a dotted path into
// its sub-records, or else the one field of that name in a sub-record (its
// offset from the record's start). Nothing when there is none, or two in
// sub-records.
std::optional<TInfoChampType> ChampDeclare(const TInfoType* ARecord, UStringView ANom);
// "ANumeroCree" -> "NumeroCree"; names without the leading A are kept.
UStringView SansA(UStringView ANom);
bool EstNumero(const TInfoParametreMethode& AParametre);
bool EstSortieNumero(const TInfoParametreMethode& AParametre);
// The array of an array variant: the first parameter, or for a modification
// replaced whole the first array of numbers (the first parameter when none).
size_t PlaceDuTableau(bool ARemplacer, const std::vector<TInfoParametreMethode>& AParametres);
// The Ident of an article (0 for none), for the notifier.
uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero);

}  // namespace service_declare

// The arguments of one call, by parameter index or name.
template <class TAppel, class TParent>
class TServiceDeclareDe<TAppel, TParent>::TArguments {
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

template <class TAppel, class TParent>
template <class... TArgumentsParent>
TServiceDeclareDe<TAppel, TParent>::TServiceDeclareDe(const TDeclaration& ADeclaration,
                                                      TBase* ABase, uint32_t ATypesDeClient,
                                                      TArgumentsParent&&... AParent)
    : TParent(std::forward<TArgumentsParent>(AParent)...),
      FBaseDeclaree(ABase),
      FDeclaration(ADeclaration),
      FTypesDeClient(ATypesDeClient) {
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

template <class TAppel, class TParent>
TServiceDeclareDe<TAppel, TParent>::~TServiceDeclareDe() {
  delete FSouche;
}

namespace service_declare {

// The serialisers the proxy declares, each at the place in the description
// where its method's and parameter's names find it: the first method of
// that name, a plain parameter whose name no other one of the method has
// without regard to case. Another is found by name as each proxy is made
// (a link to an unknown method raises there).
template <class TDeclaration>
std::vector<TSerialisateurDeclare> SerialisateursDeclares(
    const TDeclaration& ADeclaration, const TInterfaceInvocable& AInterface,
    const TMethodesDeclarees& ADeclarees, const std::unordered_map<UStringView, size_t>& AParNom) {
  std::vector<TSerialisateurDeclare> r;
  const auto Ajouter = [&](const TInfoMethodeType& AMethode, int32_t AIndice, const UString& ANom,
                           bool AEnregistrement, size_t ALien) {
    TSerialisateurDeclare& s = r.emplace_back();
    s.Methode = AIndice;
    s.NomMethode = &AMethode.Nom;
    s.Nom = ANom;
    s.Enregistrement = AEnregistrement;
    s.Lien = ALien;
    if (!NomsParametresDistincts(AMethode)) return;
    // A dotted name ("ANumeros.Elements"): the place of its head.
    const UStringView LTete = UStringView(ANom).substr(0, ANom.find(u'.'));
    s.LongueurTete = LTete.size();
    s.Elements = LTete.size() < ANom.size() &&
                 EgalMajusculesLocale(UStringView(ANom).substr(LTete.size() + 1), u"Elements");
    const auto& p = AMethode.Parametres;
    for (size_t k = 0; k < p.size(); ++k)
      if (p[k].Nom == LTete)
        s.Parametre = static_cast<int32_t>(k) + (AMethode.TypeResultat ? 1 : 0);
  };
  for (const auto& m : ADeclarees) {
    if (!m) continue;
    const auto& p = m->Info->Parametres;
    const auto& o = ADeclaration.Operations[m->Operation];
    // A creation's elements are another table's: its Liens bind them.
    if (o.Tableau && o.Genre != TypeOperationDeclaree::Creation)
      Ajouter(*m->Info, m->Indice, p[m->Numero].Nom + u".Elements", false, KAucun);
    else if (!o.Tableau && m->Numero != KAucun)
      Ajouter(*m->Info, m->Indice, p[m->Numero].Nom, false, KAucun);
    if (m->Sortie != KAucun) Ajouter(*m->Info, m->Indice, p[m->Sortie].Nom, false, KAucun);
    if (m->Modele != KAucun) Ajouter(*m->Info, m->Indice, p[m->Modele].Nom, true, KAucun);
  }
  const std::vector<TInfoMethodeType>& LMethodes = AInterface.Methodes();
  for (size_t LLien = 0; LLien < ADeclaration.Liens.size(); ++LLien) {
    const auto& l = ADeclaration.Liens[LLien];
    const auto it = AParNom.find(l.Methode);
    // The description's own methods of IInterface come first by name.
    const bool LParNom = it == AParNom.end() || l.Methode == u"QueryInterface" ||
                         l.Methode == u"_AddRef" || l.Methode == u"_Release";
    if (LParNom) {
      TSerialisateurDeclare& s = r.emplace_back();
      s.NomMethode = &l.Methode;
      s.Nom = l.Parametre;
      s.Enregistrement = l.Enregistrement;
      s.Lien = LLien;
      continue;
    }
    Ajouter(LMethodes[it->second], static_cast<int32_t>(it->second) + 3, l.Parametre,
            l.Enregistrement, LLien);
  }
  return r;
}

}  // namespace service_declare

// --- The declaration against the interface and the record.

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::VerifierDeclaration() {
  using namespace service_declare;
  auto Refus = [&](const UString& AMotif) {
    return EInvalidOperation(Format(RS_ServiceDeclareInvalide, {FDeclaration.Nom, AMotif}));
  };
  FInterface = InterfaceInvocable(FDeclaration.Interface);
  if (!FInterface) throw Refus(u"interface sans code généré " + FDeclaration.Interface.VersTexte());
  if (FDeclaration.Table) FTable = FDeclaration.Table(FBaseDeclaree);
  if (!FTable) throw Refus(u"table absente");
  const TInfoType* LRecord = Table()->Description().TypeInfo;
  // What follows depends only on the declaration, the interface and the record.
  FVerifiee = VerificationConnue(&FDeclaration, FInterface, LRecord);
  if (!FVerifiee) FVerifiee = Verifier(LRecord);
}

// The declaration against FInterface and ARecord, kept when it lasts.
template <class TAppel, class TParent>
std::shared_ptr<const service_declare::TDeclarationVerifiee>
TServiceDeclareDe<TAppel, TParent>::Verifier(const TInfoType* ARecord) const {
  using namespace service_declare;
  auto Refus = [&](const UString& AMotif) {
    return EInvalidOperation(Format(RS_ServiceDeclareInvalide, {FDeclaration.Nom, AMotif}));
  };
  const TInfoType* LRecord = ARecord;
  auto LVerifiee = std::make_shared<TDeclarationVerifiee>();
  LVerifiee->Interface = FInterface;
  LVerifiee->Record = LRecord;
  TMethodesDeclarees& LDeclarees = LVerifiee->Methodes;
  const std::vector<TInfoMethodeType>& LMethodes = FInterface->Methodes();
  LDeclarees.resize(static_cast<size_t>(FInterface->NombreMethodes));
  // The interface's methods by name, the first of each name.
  std::unordered_map<UStringView, size_t> LParNom;
  LParNom.reserve(LMethodes.size());
  for (size_t i = 0; i < LMethodes.size(); ++i) LParNom.try_emplace(LMethodes[i].Nom, i);
  for (const auto& a : FDeclaration.AutorisationsSpeciales)
    if (!LParNom.contains(a.first)) throw Refus(u"méthode absente de l'interface " + a.first);
  for (size_t LOperation = 0; LOperation < FDeclaration.Operations.size(); ++LOperation) {
    const TOperation& o = FDeclaration.Operations[LOperation];
    const auto LTrouvee = LParNom.find(o.Methode);
    if (LTrouvee == LParNom.end()) throw Refus(u"méthode absente de l'interface " + o.Methode);
    const auto it = LMethodes.begin() + static_cast<std::ptrdiff_t>(LTrouvee->second);
    auto m = std::make_unique<TMethode>();
    m->Indice = static_cast<int32_t>(LTrouvee->second) + 3;
    m->Info = &*it;
    m->Operation = LOperation;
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
         o.GarderPrecedents || o.EchecsResultatsSeuls || o.TableResultat) &&
        !o.Tableau)
      throw Refus(o.Methode + u" : forme de tableau sans tableau");
    if (o.JournaliserEchecs && !o.SansResultat)
      throw Refus(o.Methode + u" : échecs journalisés hors d'un tableau sans résultat");
    if (o.GarderPrecedents && o.ArretAuPremierEchec)
      throw Refus(o.Methode + u" : arrêt au premier échec et précédents gardés à la fois");
    if (o.EchecsResultatsSeuls && o.ArretAuPremierEchec)
      throw Refus(o.Methode + u" : arrêt au premier échec et échecs des seuls résultats à la fois");
    if (o.Tableau) {
      if (o.Genre != TypeOperationDeclaree::Modification &&
          o.Genre != TypeOperationDeclaree::Suppression &&
          o.Genre != TypeOperationDeclaree::Creation)
        throw Refus(o.Methode +
                    u" : seules créations, modifications et suppressions ont une variante tableau");
      const bool LProcedure = o.ArretAuPremierEchec || o.SansResultat;
      const TInfoType* LResultat = LProcedure ? nullptr : InfoType<IPtr<IResultat>>();
      const size_t LTableau =
          PlaceDuTableau(o.Remplacer || o.Genre == TypeOperationDeclaree::Creation, p);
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
        // The array variant ends with AOption (checked above), no number made.
        if (!o.Tableau) {
          if (p.empty() || !EstSortieNumero(p.back()))
            throw Refus(o.Methode + u" : numéro créé attendu en dernier");
          m->Sortie = p.size() - 1;
        }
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
    std::unique_ptr<TMethode>& LPlace = LDeclarees[static_cast<size_t>(m->Indice)];
    if (LPlace) throw Refus(u"méthode déclarée deux fois " + o.Methode);
    LPlace = std::move(m);
  }
  for (size_t LLien = 0; LLien < FDeclaration.Liens.size(); ++LLien) {
    const TLienDeclareDe<TBase>& l = FDeclaration.Liens[LLien];
    if (l.Controle == TypeControleLien::Aucun) continue;
    const auto m = std::find_if(LDeclarees.begin(), LDeclarees.end(),
                                [&](const auto& x) { return x && x->Info->Nom == l.Methode; });
    if (m == LDeclarees.end())
      throw Refus(u"contrôle du lien " + l.Parametre + u" hors des opérations déclarées");
    const auto& p = (*m)->Info->Parametres;
    const TOperation& o = FDeclaration.Operations[(*m)->Operation];
    if (o.Tableau && o.Genre == TypeOperationDeclaree::Creation &&
        l.Parametre == p[(*m)->Numero].Nom + u".Elements") {
      (*m)->ControlesElements.push_back(LLien);
      continue;
    }
    const auto q = std::find_if(
        p.begin(), p.end(), [&](const TInfoParametreMethode& x) { return x.Nom == l.Parametre; });
    if (q == p.end() || !EstNumero(*q) || (q->Drapeaux & (pfOut | pfVar)) != 0)
      throw Refus(l.Methode + u" : " + l.Parametre + u" n'est pas un numéro à contrôler");
    (*m)->Controles.emplace_back(static_cast<size_t>(q - p.begin()), LLien);
  }
  LVerifiee->Serialisateurs =
      SerialisateursDeclares(FDeclaration, *FInterface, LDeclarees, LParNom);
  NoterVerification(&FDeclaration, LVerifiee);
  return LVerifiee;
}

// --- The object and its synthesised interface.

template <class TAppel, class TParent>
bool TServiceDeclareDe<TAppel, TParent>::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (TParent::ChercherInterface(AGuid, ASortie)) return true;
  if (!FSouche || AGuid != FInterface->Guid) return false;
  *ASortie = FSouche->PointeurInterfaceSouche();
  FSouche->InterfaceSouche()->_AddRef();
  return true;
}

template <class TAppel, class TParent>
std::vector<TXiClientServeur_*> TServiceDeclareDe<TAppel, TParent>::TablesDuGenre(
    const TInfoType*) {
  return {};
}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::LeverNonApplicable(const UString& AOperation) {
  throw EInvalidOperation(u"Opération non applicable : " + AOperation);
}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::JournaliserEchec(const UString&, const UString&,
                                                          const UString&) {}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  if (AIndice >= 0 && AIndice <= 2) {
    DeleguerAppelIInterface(static_cast<IInterface*>(this), AIndice, ACadre);
    return;
  }
  const service_declare::TProfondeurAppel LProfondeur;
  const service_declare::TMethodesDeclarees& LDeclarees = FVerifiee->Methodes;
  const TMethode* m = static_cast<size_t>(AIndice) < LDeclarees.size()
                          ? LDeclarees[static_cast<size_t>(AIndice)].get()
                          : nullptr;
  if (!m && FInterfacePropres) {
    FInterface->Deleguer(FInterfacePropres, AIndice, ACadre);
    return;
  }
  if (!m) {
    // As the placeholder of an interface answers a method not carried out.
    const auto& LMethodes = FInterface->Methodes();
    const size_t i = static_cast<size_t>(AIndice) - 3;
    LeverNonApplicable(UString(FInterface->Nom) + u"." +
                       (i < LMethodes.size() ? LMethodes[i].Nom : u"?"));
    throw EInvalidOperation(u"Opération non applicable");
  }
  TArguments LArguments(*m->Info, ACadre);
  if (FDeclaration.Operations[m->Operation].Tableau)
    ExecuterTableau(*m, LArguments);
  else
    Executer(*m, LArguments,
             m->Numero == service_declare::KAucun ? 0 : LArguments.Numero(m->Numero));
}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::DeclarerProxies() {
  if (FDeclaration.Locale) {
    IPtr<TProxyServiceInvocable> LLocal = Nouveau<TProxyServiceLocal>(FDeclaration.Interface);
    LLocal->SetService(IPtr<IInterface>(FSouche->InterfaceSouche()));
    this->FListeProxies->AjouterProxy(LLocal);
    return;
  }
  // The serialisers are declared at the description's first use: the
  // declaration holds this service (through its synthesised interface) until
  // then.
  IPtr<TProxyServiceInvocable> LProxy = CreerProxyServiceDeclareDiffere(
      FDeclaration.Interface,
      [this, LService = IPtr<IInterface>(FSouche->InterfaceSouche())](IInfoServiceInvocable* i) {
        using service_declare::KAucun;
        TXiClientServeur_* t = Table();
        // One serialiser of a table's numbers for all the parameters of the
        // same type: it holds the table and the type only.
        std::vector<std::tuple<TXiClientServeur_*, const TInfoType*, IPtr<ISerialisateurParametre>>>
            LNumeros;
        const auto Numeros = [&LNumeros](TXiClientServeur_* ATable, const TInfoType* AType) {
          for (const auto& [LTable, LType, LSerialisateur] : LNumeros)
            if (LTable == ATable && LType == AType) return LSerialisateur;
          return std::get<2>(LNumeros.emplace_back(
              ATable, AType,
              IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurNumeroArticle>(ATable))));
        };
        for (const auto& [LMethode, LValeur] : FDeclaration.AutorisationsSpeciales)
          MethodeDeclaree(i, LMethode).FAutorisationsSpeciales |= LValeur;
        // At the places found once: the description is the interface's
        // own, made just now.
        for (const service_declare::TSerialisateurDeclare& s : FVerifiee->Serialisateurs) {
          TXiClientServeur_* LTable =
              s.Lien == KAucun ? t : FDeclaration.Liens[s.Lien].Table(FBaseDeclaree);
          TInfoMethodeServiceInvocable& d = s.Methode < 0 ? MethodeDeclaree(i, *s.NomMethode)
                                                          : *i->GetInfoMethodeDIndice(s.Methode);
          TInfoParametreServiceInvocable& p = service_declare::ParametreDeclare(d, s);
          p.SetSerialisateur(s.Enregistrement ? IPtr<ISerialisateurParametre>(
                                                    Nouveau<TSerialisateurArticle>(LTable))
                                              : Numeros(LTable, p.FType));
        }
        for (const TLienGenreDeclare& l : FDeclaration.LiensGenre) {
          const std::vector<TXiClientServeur_*> LTables = TablesDuGenre(l.TypeGenre());
          if (!LTables.empty())
            DeclarerSerialisateurNumeroEtGenreArticle(i, l.Methode, l.Parametre,
                                                      static_cast<int32_t>(LTables.size()) - 1,
                                                      LTables, l.ParametreGenre);
        }
      },
      FTypesDeClient);
  // The proxy calls the synthesised interface, which counts on this object.
  LProxy->SetService(IPtr<IInterface>(FSouche->InterfaceSouche()));
  this->FListeProxies->AjouterProxy(LProxy);
}

// --- The operations.

template <class TAppel, class TParent>
TAppel TServiceDeclareDe<TAppel, TParent>::Appel(const TMethode& AMethode, TArguments& AArguments,
                                                 uint32_t ANumero, void* AEnregistrement) const {
  TAppel a;
  a.Base = FBaseDeclaree;
  a.Table = Table();
  a.Methode = AMethode.Info;
  a.Numero = ANumero;
  a.Enregistrement = AEnregistrement;
  a.Parametre = [&AArguments](UStringView ANom) { return AArguments.ParNom(ANom); };
  return a;
}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::Notifier(TypeChangementDeclare AChangement,
                                                  uint32_t AIdent) const {
  if (FDeclaration.Notifier) FDeclaration.Notifier(FBaseDeclaree, AChangement, AIdent);
}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::Executer(const TMethode& AMethode, TArguments& AArguments,
                                                  uint32_t ANumero) {
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  // A refused creation answers 0, whatever the caller's variable held.
  if (AMethode.Sortie != service_declare::KAucun)
    *static_cast<uint32_t*>(AArguments.Valeur(AMethode.Sortie)) = 0;
  // A creation's array checks its fixed links once, before the loop, and
  // the element here.
  if (!(o.Tableau && o.Genre == TypeOperationDeclaree::Creation))
    ControlerLiens(AMethode, AArguments);
  for (size_t LLien : AMethode.ControlesElements) {
    const TLienDeclareDe<TBase>& l = FDeclaration.Liens[LLien];
    TCustomXi::VerifierArticleExiste(l.Table(FBaseDeclaree), ANumero,
                                     l.Controle == TypeControleLien::ZeroOuExistant);
  }
  if (o.Avant || o.Apres || o.Remplacer) {
    // A hook may write: the whole operation in one level, undone when a
    // hook or the write raises.
    TPorteeTransaction LPortee(FBaseDeclaree, 0, TypeRepliTransaction::Tables);
    ExecuterOperation(AMethode, AArguments, ANumero);
    LPortee.Valider();
  } else {
    ExecuterOperation(AMethode, AArguments, ANumero);
  }
}

template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::ExecuterOperation(const TMethode& AMethode,
                                                           TArguments& AArguments,
                                                           uint32_t ANumero) {
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  if (o.Remplacer) {
    TAppel LAppel = Appel(AMethode, AArguments, ANumero, nullptr);
    // The Ident before the hook runs: a deletion takes it away.
    const uint32_t LIdent = service_declare::IdentDe(Table(), ANumero);
    o.Remplacer(LAppel);
    if (LAppel.Ignorer) return;
    if (o.Genre == TypeOperationDeclaree::Suppression)
      Notifier(TypeChangementDeclare::Suppression, LIdent);
    else if (o.Genre == TypeOperationDeclaree::Modification ||
             o.Genre == TypeOperationDeclaree::ModificationSurModele)
      Notifier(TypeChangementDeclare::Modification, service_declare::IdentDe(Table(), ANumero));
    return;
  }
  switch (o.Genre) {
    case TypeOperationDeclaree::Creation:
      Creer(AMethode, AArguments, ANumero);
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

// The linked numbers the declaration checks ("Article inexistant").
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::ControlerLiens(const TMethode& AMethode,
                                                        TArguments& AArguments) {
  for (const auto& [LParametre, LLien] : AMethode.Controles) {
    const TLienDeclareDe<TBase>& l = FDeclaration.Liens[LLien];
    TCustomXi::VerifierArticleExiste(l.Table(FBaseDeclaree), AArguments.Numero(LParametre),
                                     l.Controle == TypeControleLien::ZeroOuExistant);
  }
}

// An existing article; one the table refuses as a default article, unless
// the operation checks existence alone.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::ControlerArticle(const TMethode& AMethode,
                                                          uint32_t ANumero, bool ASuppression) {
  TXiClientServeur_* t = Table();
  if (!FDeclaration.Operations[AMethode.Operation].ControlerParDefaut)
    TCustomXi::VerifierArticleExiste(t, ANumero, false);
  else if (ASuppression)
    TParent::ControlerArticleSupprimable(t, ANumero);
  else
    TParent::ControlerArticleModifiable(t, ANumero);
}

// The defaults of the table, then each parameter into its field; in the
// array variant AElement stands for the array.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::Creer(const TMethode& AMethode, TArguments& AArguments,
                                               uint32_t AElement) {
  TXiClientServeur_* t = Table();
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  uint32_t LSansSortie = 0;
  uint32_t& LCree = AMethode.Sortie != service_declare::KAucun
                        ? *static_cast<uint32_t*>(AArguments.Valeur(AMethode.Sortie))
                        : LSansSortie;
  LCree = 0;
  service_declare::TTamponEnregistrement r(t->Description());
  t->InitialiserArticle(r.Adresse());
  for (const auto& [LParametre, LChamp] : AMethode.Champs)
    LChamp.Type->Operations.Copier(
        o.Tableau && LParametre == AMethode.Numero ? &AElement : AArguments.Valeur(LParametre),
        r.Champ(LChamp));
  TAppel LAppel = Appel(AMethode, AArguments, 0, r.Adresse());
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  LAppel.Numero = t->CreerArticle(r.Adresse());
  if (o.Apres) o.Apres(LAppel);
  LCree = LAppel.Numero;
  Notifier(TypeChangementDeclare::Creation, service_declare::IdentDe(t, LCree));
}

// The record as given, its Ident cleared.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::CreerSurModele(const TMethode& AMethode,
                                                        TArguments& AArguments) {
  TXiClientServeur_* t = Table();
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  uint32_t& LCree = *static_cast<uint32_t*>(AArguments.Valeur(AMethode.Sortie));
  LCree = 0;
  const TDescriptionEnregistrement& d = t->Description();
  service_declare::TTamponEnregistrement r(d);
  d.Copier(AArguments.Valeur(AMethode.Modele), r.Adresse());
  if (const TInfoChampType* c = service_declare::ChampDeNom(d.TypeInfo, u"Ident"))
    c->Type->EcrireOrdinal(r.Champ(*c), 0);
  TAppel LAppel = Appel(AMethode, AArguments, 0, r.Adresse());
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  LAppel.Numero = t->CreerArticle(r.Adresse());
  if (o.Apres) o.Apres(LAppel);
  LCree = LAppel.Numero;
  Notifier(TypeChangementDeclare::Creation, service_declare::IdentDe(t, LCree));
}

// An existing, modifiable article, one field set.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::Modifier(const TMethode& AMethode, TArguments& AArguments,
                                                  uint32_t ANumero) {
  TXiClientServeur_* t = Table();
  ControlerArticle(AMethode, ANumero, false);
  const auto& [LParametre, LChamp] = AMethode.Champs.front();
  service_declare::TTamponEnregistrement r(t->Description());
  t->LireArticle(ANumero, r.Adresse());
  LChamp.Type->Operations.Copier(AArguments.Valeur(LParametre), r.Champ(LChamp));
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  if (!o.Avant && !o.Apres) {
    t->Modifier(ANumero, r.Adresse());
    Notifier(TypeChangementDeclare::Modification, service_declare::IdentDe(t, ANumero));
    return;
  }
  TAppel LAppel = Appel(AMethode, AArguments, ANumero, r.Adresse());
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  t->Modifier(ANumero, r.Adresse());
  if (o.Apres) o.Apres(LAppel);
  Notifier(TypeChangementDeclare::Modification, service_declare::IdentDe(t, ANumero));
}

// An existing, modifiable article, the whole record given written over it;
// the article keeps its Ident.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::ModifierSurModele(const TMethode& AMethode,
                                                           TArguments& AArguments,
                                                           uint32_t ANumero) {
  TXiClientServeur_* t = Table();
  ControlerArticle(AMethode, ANumero, false);
  const TDescriptionEnregistrement& d = t->Description();
  service_declare::TTamponEnregistrement r(d);
  d.Copier(AArguments.Valeur(AMethode.Modele), r.Adresse());
  if (const TInfoChampType* c = service_declare::ChampDeNom(d.TypeInfo, u"Ident"))
    c->Type->EcrireOrdinal(r.Champ(*c), t->GetIdent(ANumero));
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  TAppel LAppel = Appel(AMethode, AArguments, ANumero, r.Adresse());
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  t->Modifier(ANumero, r.Adresse());
  if (o.Apres) o.Apres(LAppel);
  // A var model goes back to the caller with the article's Ident.
  if (const TInfoChampType* c = service_declare::ChampDeNom(d.TypeInfo, u"Ident");
      c && (AMethode.Info->Parametres[AMethode.Modele].Drapeaux & pfVar))
    c->Type->EcrireOrdinal(static_cast<char*>(AArguments.Valeur(AMethode.Modele)) + c->OffsetCpp,
                           t->GetIdent(ANumero));
  Notifier(TypeChangementDeclare::Modification, service_declare::IdentDe(t, ANumero));
}

// An existing, deletable article; the hooks see the record as it was.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::Supprimer(const TMethode& AMethode, TArguments& AArguments,
                                                   uint32_t ANumero) {
  TXiClientServeur_* t = Table();
  ControlerArticle(AMethode, ANumero, true);
  const uint32_t LIdent = service_declare::IdentDe(t, ANumero);
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  if (!o.Avant && !o.Apres) {
    t->Supprimer(ANumero);
    Notifier(TypeChangementDeclare::Suppression, LIdent);
    return;
  }
  service_declare::TTamponEnregistrement r(t->Description());
  t->LireArticle(ANumero, r.Adresse());
  TAppel LAppel = Appel(AMethode, AArguments, ANumero, r.Adresse());
  if (o.Avant) o.Avant(LAppel);
  if (LAppel.Ignorer) return;
  t->Supprimer(ANumero);
  if (o.Apres) o.Apres(LAppel);
  Notifier(TypeChangementDeclare::Suppression, LIdent);
}

// Every article as Supprimer deletes it, in one level: one refusal undoes all.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::SupprimerToutes(const TMethode& AMethode,
                                                         TArguments& AArguments) {
  TPorteeTransaction LPortee(FBaseDeclaree, 0, TypeRepliTransaction::Tables);
  for (uint32_t n : Table()->GetNumerosArticles()) Supprimer(AMethode, AArguments, n);
  LPortee.Valider();
}

// The scalar operation on each element, under the caller's policy.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::ExecuterTableau(const TMethode& AMethode,
                                                         TArguments& AArguments) {
  const TOperation& o = FDeclaration.Operations[AMethode.Operation];
  const std::span<const uint32_t> LElements =
      SpanDeTableauOuvert<const uint32_t>(AArguments.Valeur(AMethode.Numero));
  // Made before the first element, dropped after the last or the failure.
  const std::shared_ptr<void> LGarde = o.GardeTableau ? o.GardeTableau(FBaseDeclaree) : nullptr;
  if (o.Genre == TypeOperationDeclaree::Creation) ControlerLiens(AMethode, AArguments);
  if (o.ArretAuPremierEchec) {
    for (uint32_t n : LElements) Executer(AMethode, AArguments, n);
    return;
  }
  const auto LOption =
      *static_cast<const TypeOptionOperationTableau*>(AArguments.Valeur(AMethode.Option));
  IPtr<IResultat> LResultat =
      o.Genre == TypeOperationDeclaree::Suppression ? CreerResultatSuppressionTableauPartielle(0)
      : o.Genre == TypeOperationDeclaree::Creation  ? CreerResultatCreationTableauPartielle(0)
                                                    : CreerResultatModificationTableauPartielle(0);
  TXiClientServeur_* LTableResultat = o.TableResultat ? o.TableResultat(FBaseDeclaree) : Table();
  // Under the cancelling policy the first failure raises: the caller has it.
  const bool LJournaliser = o.JournaliserEchecs && LOption != OOT_AnnulerSiErreur;
  std::vector<TEchecElement> LEchecs;
  IPtr<IResultat> r = ExecuterSurTableauEnNiveaux(
      FBaseDeclaree, LResultat, LTableResultat, LElements, LOption,
      [&](uint32_t n) {
        if (!LJournaliser && !o.EchecsResultatsSeuls) {
          Executer(AMethode, AArguments, n);
          return;
        }
        // The Ident before the element runs: a deletion takes it away.
        const uint32_t LIdent = LJournaliser ? service_declare::IdentDe(LTableResultat, n) : 0;
        try {
          Executer(AMethode, AArguments, n);
        } catch (const Exception& e) {
          const auto* r = dynamic_cast<const IExceptionAvecResultat*>(&e);
          if (o.EchecsResultatsSeuls && !(r && r->GetResultat()))
            throw TArretTableauGardantPrecedents{std::current_exception()};
          if (LJournaliser) LEchecs.push_back({LIdent, e.NomClasse(), e.Message()});
          throw;
        }
      },
      !o.SansSucces, o.GarderPrecedents);
  JournaliserEchecs(AMethode, LEchecs);
  if (void* LSortie = AArguments.Resultat()) *static_cast<IPtr<IResultat>*>(LSortie) = r;
}

// Each failed element of a procedure, in the order met.
template <class TAppel, class TParent>
void TServiceDeclareDe<TAppel, TParent>::JournaliserEchecs(
    const TMethode& AMethode, const std::vector<TEchecElement>& AEchecs) {
  if (AEchecs.empty()) return;
  const UString LContexte = UString(FInterface->Nom) + u"." + AMethode.Info->Nom;
  for (const TEchecElement& e : AEchecs)
    JournaliserEchec(LContexte, e.Classe, Format(RS_EchecElementTableau, {e.Ident, e.Message}));
}

}  // namespace tessaron
