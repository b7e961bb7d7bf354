// The database and common applications, the interlocutors' manager, the
// emitter of change commands and the commit mode.
#include "service/base/ApplicationCommuneCorva.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/application/Verifiables.h"
#include "service/base/EmetteurCommandesReseau.h"

namespace tessaron {

IPtr<IModeCommit> GetExtensionModeCommit() {
  return GetExtensionTypee<IModeCommit>();
}

void TGestionnaireInterlocuteurs::AjouterInterlocuteur(std::span<const uint32_t> ANumeros,
                                                       const IPtr<IInterlocuteur>& AInterlocuteur) {
  // Each number is checked against the map and against those before it in the list: for {1, 2, 1}
  // the third is found at index 0 and raises. Without this pass emplace would silently keep the
  // earlier entry.
  for (size_t i = 0; i < ANumeros.size(); ++i)
    if (FInterlocuteurs.contains(ANumeros[i]) ||
        std::find(ANumeros.begin(), ANumeros.begin() + static_cast<std::ptrdiff_t>(i),
                  ANumeros[i]) != ANumeros.begin() + static_cast<std::ptrdiff_t>(i))
      throw EListError(u"Interlocuteur déjà enregistré : " +
                       DepuisUtf8(std::to_string(ANumeros[i])));
  for (uint32_t n : ANumeros) FInterlocuteurs.emplace(n, AInterlocuteur);
}

bool TGestionnaireInterlocuteurs::ChercherInterlocuteur(uint32_t ANumero,
                                                        IPtr<IInterlocuteur>& AInterlocuteur) {
  // A lookup with find adds no entry for an unknown number, as operator[] would. The output is
  // overwritten in both cases, and a nil interlocutor registered under the number also answers
  // false.
  auto it = FInterlocuteurs.find(ANumero);
  AInterlocuteur = it == FInterlocuteurs.end() ? nullptr : it->second;
  return AInterlocuteur != nullptr;
}

IPtr<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs() {
  return GetExtensionTypee<IGestionnaireInterlocuteurs>();
}

// The result is a plain pointer, and the references held here are released on return, so this call
// by itself keeps neither the manager nor the interlocutor alive.
TListeProxiesServicesInvocables* GetListeProxiesInterlocuteur(uint32_t ANumero) {
  IPtr<IGestionnaireInterlocuteurs> LGestionnaire = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> LInterlocuteur;
  if (!LGestionnaire || !LGestionnaire->ChercherInterlocuteur(ANumero, LInterlocuteur))
    return nullptr;
  return LInterlocuteur->GetListeProxies();
}

TApplicationDBCorva::TApplicationDBCorva(bool ALibererSurDerniereReference)
    : TApplicationCorva(ALibererSurDerniereReference) {
  // The relay is bound to this object and calls the virtual SurErreurService, so a derived
  // application receives the faults by overriding that method alone.
  TSingletonVerifiables::GetSurErreurService()->Abonner(
      TypeProcSurErreurService::De<&TApplicationDBCorva::RelaisErreurService>(this));
}

TApplicationDBCorva::~TApplicationDBCorva() {
  try {
    // The comma makes LService, as filled by the call, the condition: without a service there is
    // nothing to unsubscribe from.
    if (IPtr<IServiceCorva> LService; TSingletonVerifiables::GetService(false, LService), LService)
      TSingletonVerifiables::GetSurErreurService()->Desabonner(
          TypeProcSurErreurService::De<&TApplicationDBCorva::RelaisErreurService>(this));
  } catch (const Exception&) {
  }
}

void TApplicationDBCorva::SurErreurService(const IPtr<IErreur>&) {}

void TApplicationCommuneCorva::Initialiser() {
  TApplicationDBCorva::Initialiser();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     Nouveau<TGestionnaireInterlocuteurs>());
  TSingletonDictionnaireExtensions::AjouterExtension(IEmetteurCommandesReseau::IID,
                                                     Nouveau<TEmetteurCommandesReseau>());
}

void TApplicationCommuneCorva::Demarrer() {
  TApplicationDBCorva::Demarrer();
  // Tested at the start and not in Initialiser, so a mode registered between the two calls is
  // kept.
  if (!GetExtensionModeCommit())
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                       Nouveau<TModeCommitApplication>());
}

// Undoes the registrations before the base class finalises, the reverse of Initialiser. Removal
// goes by interface identifier, so a mode that Demarrer found already registered is removed too.
void TApplicationCommuneCorva::Finaliser() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IEmetteurCommandesReseau::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  TApplicationDBCorva::Finaliser();
}

}  // namespace tessaron
