/*
 * Turns remote calls into writes on a parameter set by table lookup instead of a hand-written
 * method per setting. The constructor checks the declaration against the interface's description
 * and fills FReglages, whose slot number is the method index of an incoming call. Invoquer then
 * picks the row by that index, checks the frame, and hands a TAppelParametres to Executer, which
 * runs the hooks around the write. The proxy calls the stub's interface, and the stub is created
 * over this object. Registration keeps functions that return declarations, so services are built
 * later, once a base exists.
 */
#include "school/base/ServiceParametres.h"

#include <algorithm>

#include "database/PorteeTransaction.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ServiceParametresInvalide, u"Déclaration du service %s : %s");

TServiceParametres::TServiceParametres(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                       TBaseXiSco* ABase,
                                       const TDeclarationServiceParametres& ADeclaration)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase), FDeclaration(ADeclaration) {
  // Must come first: it sets FInterface, used two lines below, and refuses a null Jeu before the
  // next line calls it.
  VerifierDeclaration();
  FJeu = FDeclaration.Jeu(ABase);
  // Created last, so a refused declaration leaves no stub behind: the destructor does not run when
  // the constructor throws.
  FSouche = FInterface->CreerSouche(this);
}

TServiceParametres::~TServiceParametres() {
  delete FSouche;
}

void TServiceParametres::VerifierDeclaration() {
  // Builds the exception without throwing it; each caller writes its own throw, so the checks
  // after it can rely on the condition tested.
  auto Refus = [&](const UString& AMotif) {
    return EInvalidOperation(Format(RS_ServiceParametresInvalide, {FDeclaration.Nom, AMotif}));
  };
  FInterface = InterfaceInvocable(FDeclaration.Interface);
  if (!FInterface) throw Refus(u"interface sans code généré " + FDeclaration.Interface.VersTexte());
  if (!FDeclaration.Jeu) throw Refus(u"jeu de paramètres absent");
  const std::vector<TInfoMethodeType>& LMethodes = FInterface->Methodes();
  const auto Chercher = [&](UStringView ANom) {
    return std::find_if(LMethodes.begin(), LMethodes.end(),
                        [&](const TInfoMethodeType& m) { return m.Nom == ANom; });
  };
  // DeclarerProxies looks these names up again when it describes the interface; an unknown one is
  // refused here, at construction.
  for (const auto& a : FDeclaration.AutorisationsSpeciales)
    if (Chercher(a.first) == LMethodes.end())
      throw Refus(u"méthode absente de l'interface " + a.first);
  // Sized by method index, the three IInterface methods included: an interface with four methods
  // of its own gives seven slots, 0 to 2 staying null and 3 to 6 to be filled.
  FReglages.assign(static_cast<size_t>(FInterface->NombreMethodes), nullptr);
  for (const TReglageParametres& r : FDeclaration.Reglages) {
    const auto it = Chercher(r.Methode);
    if (it == LMethodes.end()) throw Refus(u"méthode absente de l'interface " + r.Methode);
    // Position in Methodes plus the three IInterface methods: the first listed method, at position
    // 0, goes to slot 3.
    const size_t LIndice = static_cast<size_t>(it - LMethodes.begin()) + 3;
    if (FReglages[LIndice]) throw Refus(r.Methode + u" déclarée deux fois");
    // Types are compared by the address of their description, null meaning a procedure. The
    // message depends on the method, not the row, so a function whose row gives another result
    // type also gets the first text.
    if (it->TypeResultat != r.Resultat)
      throw Refus(r.Methode + (it->TypeResultat ? u" : une fonction n'est pas un réglage"
                                                : u" : une procédure ne rend rien"));
    const auto& p = it->Parametres;
    // The sizes are compared first because std::equal reads as many entries of r.Types as the
    // method has parameters, and would run past the end of a shorter list.
    if (p.size() != r.Types.size() ||
        !std::equal(p.begin(), p.end(), r.Types.begin(),
                    [](const TInfoParametreMethode& x, const TInfoType* t) { return x.Type == t; }))
      throw Refus(r.Methode + u" : paramètres d'autres types que ceux de la méthode");
    // Executer calls Ecrire without testing it, whereas Avant and Apres may be empty.
    if (!r.Ecrire) throw Refus(r.Methode + u" : aucune écriture");
    // Points into the declaration's own vector, so Reglages must not be resized or reordered while
    // the service lives.
    FReglages[LIndice] = &r;
  }
  // After this loop each slot from 3 up is non-null, which lets Invoquer dereference without a
  // test.
  for (size_t i = 3; i < FReglages.size(); ++i)
    if (!FReglages[i]) throw Refus(u"méthode sans réglage " + LMethodes[i - 3].Nom);
}

bool TServiceParametres::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (TServiceNebrix::ChercherInterface(AGuid, ASortie)) return true;
  // FSouche is tested first: while it is null the service has no interface to offer, and
  // FInterface may not be set yet.
  if (!FSouche || AGuid != FInterface->Guid) return false;
  *ASortie = FSouche->PointeurInterfaceSouche();
  // The pointer handed out carries a reference of its own, which the caller must release.
  FSouche->InterfaceSouche()->_AddRef();
  return true;
}

void TServiceParametres::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  // The IInterface methods have no row, their slots being null, so they are dispatched before the
  // table is read.
  if (AIndice >= 0 && AIndice <= 2) {
    DeleguerAppelIInterface(static_cast<IInterface*>(this), AIndice, ACadre);
    return;
  }
  // With seven slots, 7 is the first index refused. The next line relies on ErreurIndiceMethode
  // not returning.
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FReglages.size()) ErreurIndiceMethode(AIndice);
  const TReglageParametres& r = *FReglages[static_cast<size_t>(AIndice)];
  // A function with two arguments needs a frame of three values: the result in Valeurs[0], then
  // its arguments, so Argument(0) reads Valeurs[1].
  const size_t LPremier = r.Resultat ? 1 : 0;
  // Argument and Resultat cast the frame's values with no check of their own, so the count is
  // verified before a hook or a write can reach them.
  VerifierCadre(ACadre, static_cast<int32_t>(r.Types.size() + LPremier), r.Methode.c_str());
  // Filled by position, so the order of the first four fields of TAppelParametres matters here.
  TAppelParametres LAppel{FBaseXiSco, FJeu, &ACadre,
                          &FInterface->Methodes()[static_cast<size_t>(AIndice) - 3]};
  LAppel.PremierArgument = LPremier;
  if (!r.EnTransaction) {
    Executer(r, LAppel);
    return;
  }
  // Avant and Apres run inside this scope too, so a failure in the cascade undoes the write. A row
  // that sets Ignorer returns normally and still reaches Valider.
  TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
  Executer(r, LAppel);
  LPortee.Valider();
}

void TServiceParametres::Executer(const TReglageParametres& AReglage, TAppelParametres& AAppel) {
  if (AReglage.Avant) {
    AReglage.Avant(AAppel);
    // Skips Apres as well as the write. For a function, the result is then whatever Avant put in
    // the frame, since Ecrire is what assigns it.
    if (AAppel.Ignorer) return;
  }
  AReglage.Ecrire(AAppel);
  if (AReglage.Apres) AReglage.Apres(AAppel);
}

// Needs the stub, so it can run only once the constructor has finished.
void TServiceParametres::DeclarerProxies() {
  IPtr<TProxyServiceInvocable> LProxy =
      CreerProxyServiceAssociation(FDeclaration.Interface, [this](IInfoServiceInvocable* i) {
        // The bits are added to those already present: two entries for one method with values 1
        // and 4 leave 5 set.
        for (const auto& [LMethode, LValeur] : FDeclaration.AutorisationsSpeciales)
          MethodeDeclaree(i, LMethode).FAutorisationsSpeciales |= LValeur;
        for (const TLienParametres& l : FDeclaration.Liens)
          DeclarerSerialisateurNumeroArticle(i, l.Methode, l.Parametre, l.Table(FBaseXiSco));
      });
  // The proxy calls the synthesised interface, which counts on this object.
  LProxy->SetService(IPtr<IInterface>(FSouche->InterfaceSouche()));
  // Added last, once the description is complete and the proxy has its target.
  FListeProxies->AjouterProxy(LProxy);
}

// --- Registration.

namespace {

// Holds the function rather than the declaration. Source is kept as a bare pointer, so it must be
// a string that lasts as long as the process, as __FILE__ does.
struct TParametresInscrits {
  const TDeclarationServiceParametres& (*Declaration)();
  const char* Source;
};

// A local static is built on first use, so units can register during static initialisation
// whatever order they are initialised in.
std::vector<TParametresInscrits>& Inscrits() {
  static std::vector<TParametresInscrits> LInscrits;
  return LInscrits;
}

}  // namespace

bool InscrireServiceParametres(const TDeclarationServiceParametres& (*ADeclaration)(),
                               const char* ASource) {
  auto& l = Inscrits();
  // A null function, or one already present, is ignored without failing. The test is on the
  // function's address: two functions giving the same name both pass here and are refused later by
  // TRegistreServices::Services.
  if (!ADeclaration || std::any_of(l.begin(), l.end(), [&](const TParametresInscrits& i) {
        return i.Declaration == ADeclaration;
      }))
    return true;
  l.push_back({ADeclaration, ASource ? ASource : ""});
  // Calls ADeclaration at once for the name, often during static initialisation, so that function
  // must not depend on another unit's globals being ready. The factory calls it again for each
  // base, and the service keeps a reference to what it returns.
  return InscrireService(ADeclaration().Nom, [ADeclaration](TListeProxiesServicesInvocables* AListe,
                                                            TNetBase* ANetBase, TBaseXiSco* ABase) {
    const TDeclarationServiceParametres& d = ADeclaration();
    Nouveau<TServiceParametres>(AListe, d.SansNetBase ? nullptr : ANetBase, ABase, d);
  });
}

// Calls each registered function and sorts by name, so the result does not depend on the order of
// registration.
std::vector<const TDeclarationServiceParametres*> ServicesParametresDeclares() {
  std::vector<const TDeclarationServiceParametres*> r;
  for (const TParametresInscrits& i : Inscrits()) r.push_back(&i.Declaration());
  std::sort(r.begin(), r.end(), [](const auto* a, const auto* b) { return a->Nom < b->Nom; });
  return r;
}

// These services are also in the registry that CreerServicesInscrits walks; calling both on one
// list would create each of them twice.
void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase) {
  for (const TDeclarationServiceParametres* d : ServicesParametresDeclares())
    Nouveau<TServiceParametres>(AListe, d->SansNetBase ? nullptr : ANetBase, ABase, *d);
}

}  // namespace tessaron
