// The declared services of the course relations, made on a list and each put
// behind a test double that forwards every call to it: a test derives from
// the double to note or fail the calls it wants. The double takes the
// interface's place on the list, so that the services' own calls through the
// base (a label row deleted by a substitute relation's deletion) reach it
// too. Main thread only.
#pragma once

#include <span>

#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron::essai {

// The declared service ANom made on AListe for ABase, as its interface I.
template <class I>
IPtr<I> CreerServiceDeclare(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                            UStringView ANom) {
  // Names are compared whole and the first match ends the search. A name that matches nothing
  // falls through to the throw, so a misspelt name stops the double's construction instead of
  // leaving it with an empty Reel.
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) {
      // The pointer returned here is dropped and the object is fetched back from AListe just
      // after, so building it must leave it on that list.
      Nouveau<TServiceDeclare>(AListe, nullptr, ABase, *d);
      return AListe->GetService<I>();
    }
  throw EInvalidOperation(u"service non déclaré " + UString(ANom));
}

// The double of interface I over the declared service ANom.
template <class I>
class TEnveloppeEssai : public TServiceNebrix, public virtual I {
 public:
  // The base is built before Reel, and a virtual call made during that construction cannot reach
  // DeclarerProxies below; the real service is made and looked up before this double can answer
  // for I.
  TEnveloppeEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase, UStringView ANom)
      : TServiceNebrix(AListe, nullptr, ABase), Reel(CreerServiceDeclare<I>(AListe, ABase, ANom)) {}
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == I::IID) {
      *ASortie = static_cast<I*>(this);
      _AddRef();
      return true;
    }
    return TServiceNebrix::ChercherInterface(AGuid, ASortie);
  }

 protected:
  // Without this proxy, calls through the list would go on reaching the real service and a test's
  // override would see nothing of them.
  void DeclarerProxies() override { RecenserProxy(CreerProxyServiceAssociation(I::IID, nullptr)); }
  IPtr<I> Reel;
};

// Calls the real service makes on itself stay inside Reel and do not come back here. A test that
// notes deletions therefore overrides both Supprimer and SupprimerTableau.
class TEtiquettesEnveloppeEssai : public TEnveloppeEssai<IServiceRelationCoursEtiquette> {
 public:
  TEtiquettesEnveloppeEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TEnveloppeEssai(AListe, ABase, u"TServiceRelationCoursEtiquette") {}
  // n is passed on by reference, so what the real service writes reaches the caller. An override
  // that fails the call without forwarding leaves the caller's value as it was.
  void Creer(uint32_t c, uint32_t e, uint32_t s, uint32_t& n) override { Reel->Creer(c, e, s, n); }
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t c, const TypeDomaine& a,
                                                             const TypeDomaine& n) override {
    Reel->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(c, a, n);
  }
  void PropagerEtiquetteDuCoursSurDomaine(uint32_t c, uint32_t e, const TypeDomaine& d) override {
    Reel->PropagerEtiquetteDuCoursSurDomaine(c, e, d);
  }
  void ChangerEtiquetteDuCours(uint32_t c, uint32_t e, uint32_t s) override {
    Reel->ChangerEtiquetteDuCours(c, e, s);
  }
  // The span is a view on the caller's storage, forwarded without a copy: an override that keeps
  // it for later checks must copy the elements.
  void ChangerEtiquetteDesCours(std::span<const uint32_t> t, uint32_t e, uint32_t s) override {
    Reel->ChangerEtiquetteDesCours(t, e, s);
  }
  // Two things come back, f by reference and the result object, and neither is looked at here.
  IPtr<IResultat> ChangerEtiquetteDesCoursEtDomaines(const TypeCardinalDomaineDynArray& x,
                                                     uint32_t e, TypeCardinalDomaineDynArray& f,
                                                     const TypeOptionOperationTableau& o) override {
    return Reel->ChangerEtiquetteDesCoursEtDomaines(x, e, f, o);
  }
  void AffecterEtiquettesSemainesSurCours(uint32_t c, const TypeDomaine& d,
                                          std::span<const uint32_t> s,
                                          std::span<const uint32_t> e) override {
    Reel->AffecterEtiquettesSemainesSurCours(c, d, s, e);
  }
  void SupprimerSiCoursNonAnnule(uint32_t c, const TypeDomaineHebdomadaire& d) override {
    Reel->SupprimerSiCoursNonAnnule(c, d);
  }
  void Supprimer(uint32_t n) override { Reel->Supprimer(n); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    return Reel->SupprimerTableau(t, o);
  }
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t c, const TypeDomaine& d) override {
    Reel->EtiqueterCoursPourConseilSiPasDeja(c, d);
  }
};

class TSubstitutsEnveloppeEssai : public TEnveloppeEssai<IServiceRelationCoursSubstitut> {
 public:
  TSubstitutsEnveloppeEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TEnveloppeEssai(AListe, ABase, u"TServiceRelationCoursSubstitut") {}
  void Creer(uint32_t c, uint32_t s, const TypeDomaine& d, uint32_t& n) override {
    Reel->Creer(c, s, d, n);
  }
  void ModifierDomaine(uint32_t n, const TypeDomaine& e, const TypeDomaine& a) override {
    Reel->ModifierDomaine(n, e, a);
  }
  void Supprimer(uint32_t n) override { Reel->Supprimer(n); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    return Reel->SupprimerTableau(t, o);
  }
  void EnleverSubstituts(uint32_t c, const TypeDomaine& d, uint32_t p) override {
    Reel->EnleverSubstituts(c, d, p);
  }
};

class TConseilsEnveloppeEssai : public TEnveloppeEssai<IServiceRelationConseilCoursMaintenu> {
 public:
  TConseilsEnveloppeEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TEnveloppeEssai(AListe, ABase, u"TServiceRelationConseilCoursMaintenu") {}
  void Creer(uint32_t c, uint32_t m, uint32_t& n) override { Reel->Creer(c, m, n); }
  void Supprimer(uint32_t n) override { Reel->Supprimer(n); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    return Reel->SupprimerTableau(t, o);
  }
};

}  // namespace tessaron::essai
