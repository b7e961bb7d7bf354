/*
 * Binds interface parameters to tables by name, supplies the school base's side of the generic
 * declared service, and keeps the process-wide registry of declarations. Units register a function
 * returning their declaration at start-up, which also files a factory among the base's services.
 * Later the registry is read back sorted by name, with a name held twice refused, and one service
 * object is created per declaration for a given base.
 */
#include "school/frame/ServiceDeclare.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "service/base/ServiceDeclareXiCorps.h"

namespace tessaron {

// Links are appended without looking at those already there, so a second call with the same names
// adds them again. A name in either map that matches no parameter is ignored silently.
void LierParametresParNom(TDeclarationService& ADeclaration, const TInterfaceInvocable& AInterface,
                          const std::map<UString, TLiaisonParametre>& ALiaisons,
                          const std::map<UString, TypeControleLien>& AControles) {
  for (const TInfoMethodeType& m : AInterface.Methodes())
    for (const TInfoParametreMethode& p : m.Parametres) {
      const UString LQualifie = m.Nom + u"." + p.Nom;
      auto l = ALiaisons.find(LQualifie);
      if (l == ALiaisons.end()) l = ALiaisons.find(p.Nom);
      if (l == ALiaisons.end()) continue;
      // The prefix alone decides, not the parameter's type: ANumerosEleves is bound as
      // "ANumerosEleves.Elements", ANumeroEleve as itself.
      const bool LTableau = p.Nom.starts_with(u"ATableau") || p.Nom.starts_with(u"ANumeros");
      const auto c = AControles.find(LQualifie);
      // AControles replaces the control alone; an entry there without a matching one in ALiaisons
      // creates no link.
      ADeclaration.Liens.push_back(
          {.Methode = m.Nom,
           .Parametre = LTableau ? p.Nom + u".Elements" : p.Nom,
           .Table = l->second.Table,
           .Controle = c == AControles.end() ? l->second.Controle : c->second,
           .Enregistrement = l->second.Enregistrement});
    }
}

TS_RESOURCESTRING(RS_ServiceDeclareDeuxFois, u"Service déclaré deux fois : %s");

template class TServiceDeclareDe<TAppelDeclare, TServiceNebrix>;

TServiceDeclare::TServiceDeclare(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                 TBaseXiSco* ABase, const TDeclarationService& ADeclaration)
    : TServiceDeclareDe(ADeclaration, ABase, KTypesDeClientServicesDeclares, AListe, ANetBase,
                        ABase) {}

std::vector<TXiClientServeur_*> TServiceDeclare::TablesDuGenre(const TInfoType* AType) {
  // The cast is unchecked and relies on the constructor accepting no base but a TBaseXiSco.
  return static_cast<TBaseXiSco*>(BaseSco())->GenresAssoc()->Tables(AType);
}

void TServiceDeclare::LeverNonApplicable(const UString& AOperation) {
  LeverOperationNonApplicable(AOperation.c_str());
}

void TServiceDeclare::JournaliserEchec(const UString& AContexte, const UString& AClasse,
                                       const UString& AMessage) {
  // Without a journal extension the failure is dropped silently.
  if (const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>())
    j->EcrireException(AClasse, AMessage, AContexte);
}

// --- Registration.

namespace {

struct TDeclarationInscrite {
  const TDeclarationService& (*Declaration)();
  const char* Source;
};

std::vector<TDeclarationInscrite>& Inscrits() {
  // Built on first use, so registrations run by other units' static initialisers work in whatever
  // order they come.
  static std::vector<TDeclarationInscrite> LInscrits;
  return LInscrits;
}

}  // namespace

bool InscrireServiceDeclare(const TDeclarationService& (*ADeclaration)(), const char* ASource) {
  auto& l = Inscrits();
  // Identity is the function's address: the same function twice is ignored, while two functions
  // giving the same name pass here and raise when the list is read.
  if (!ADeclaration || std::any_of(l.begin(), l.end(), [&](const TDeclarationInscrite& i) {
        return i.Declaration == ADeclaration;
      }))
    return true;
  // The source pointer is kept, not copied, so it must live as long as the registry, as a __FILE__
  // literal does.
  l.push_back({ADeclaration, ASource ? ASource : ""});
  // A registered declaration lives unchanged: checked once for all the bases.
  DeclarationDurable(&ADeclaration());
  // Among the base's services, under the declaration's name.
  return InscrireService(ADeclaration().Nom, [ADeclaration](TListeProxiesServicesInvocables* AListe,
                                                            TNetBase* ANetBase, TBaseXiSco* ABase) {
    Nouveau<TServiceDeclare>(AListe, ANetBase, ABase, ADeclaration());
  });
}

std::vector<const TDeclarationService*> ServicesDeclares() {
  // Each base's opening asks: sorted and checked once per set of registrations.
  static std::mutex LVerrou;
  static std::vector<const TDeclarationService*> LTries;
  // No real count equals SIZE_MAX, so the first call always builds the list.
  static size_t LNombre = SIZE_MAX;
  const std::lock_guard<std::mutex> LGarde(LVerrou);
  // The registry only grows, so comparing sizes detects a change. If the build raises, LNombre
  // stays as it was and the next call tries again.
  if (LNombre != Inscrits().size()) {
    LTries = ServicesDeclaresDe("");
    LNombre = Inscrits().size();
  }
  return LTries;
}

std::vector<const TDeclarationService*> ServicesDeclaresDe(std::string_view ADossier) {
  std::vector<const TDeclarationService*> r;
  for (const TDeclarationInscrite& i : Inscrits())
    if (std::string_view(i.Source).find(ADossier) != std::string_view::npos)
      r.push_back(&i.Declaration());
  std::sort(r.begin(), r.end(), [](const auto* a, const auto* b) { return a->Nom < b->Nom; });
  // Finds neighbours only, hence the sort before it: B, A, B becomes A, B, B and B is reported.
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
