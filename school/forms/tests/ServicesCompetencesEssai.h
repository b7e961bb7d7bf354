// Services of the competence tables for tests and fuzz targets: each writes
// straight to its table; the level service notes its exchanges, the others
// note deletions and sub-item flags in one journal. TServicesCompetencesBase
// registers them all as the base's services for its lifetime.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_Palier.h"
#include "school/interfaces/grading/ServiceSco_PilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron::essai {

// The deletions cascade as the real services do: what hangs below a record
// goes first, straight from the tables and unnoted.
inline void SupprimerCompetenceEssai(TBaseXiSco* B, uint32_t n) {
  // With sub-items 4 and 5 under competence 2, the calls are Supprimer(4), Supprimer(5), then
  // Supprimer(2) on the competence table. A competence without sub-items goes straight to the last
  // step.
  for (uint32_t s : B->XiSousItem()->ListerSousItemsDeLaCompetence(n))
    B->XiSousItem()->Supprimer(s);
  B->XiCompetence()->Supprimer(n);
}
inline void SupprimerElementEssai(TBaseXiSco* B, uint32_t n) {
  // Each competence goes through its own helper rather than straight to the table; a direct
  // deletion there would leave its sub-items behind.
  for (uint32_t c : B->XiCompetence()->ListerCompetencesDeLElement(n))
    SupprimerCompetenceEssai(B, c);
  B->XiElementPilierDeCompetence()->Supprimer(n);
}
inline void SupprimerPilierEssai(TBaseXiSco* B, uint32_t n) {
  // An element carries both a pillar and a level, so it is reached from either side: here by its
  // pillar, in SupprimerPalierEssai by its level.
  for (uint32_t e : B->XiElementPilierDeCompetence()->ListerElementsDuPilier(n))
    SupprimerElementEssai(B, e);
  // Relations have nothing deleted below them here, so the table is called directly. The levels at
  // their other end stay: only the link goes.
  for (uint32_t r : B->XiRelationPalierPilierDeCompetence()->ListerRelationsDuPilier(n))
    B->XiRelationPalierPilierDeCompetence()->Supprimer(r);
  B->XiPilierDeCompetence()->Supprimer(n);
}
inline void SupprimerPalierEssai(TBaseXiSco* B, uint32_t n) {
  // Only the elements attached to this level go, with their competences and sub-items. The pillars
  // they belong to stay, and so do those pillars' elements on other levels.
  for (uint32_t e : B->XiElementPilierDeCompetence()->ListerElementsDuPalier(n))
    SupprimerElementEssai(B, e);
  for (uint32_t r : B->XiRelationPalierPilierDeCompetence()->ListerRelationsDuPalier(n))
    B->XiRelationPalierPilierDeCompetence()->Supprimer(r);
  B->XiPalier()->Supprimer(n);
}

// Carries a service under the GUID it is built with. One class serves the six interfaces because
// nothing in it depends on the service except that GUID.
class TProxyCompetencesEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyCompetencesEssai, TProxyServiceInvocable)
  explicit TProxyCompetencesEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // The serialised path does nothing: it neither decodes the input nor fills the output. A test
  // therefore has to reach the service object itself, as a call arriving here would change no
  // table.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The level and pillar services: straight to the tables, each call noted.
class TServicesCompetencesEssai : public TObjetInterfacable, public TNonApplicable_IServicePalier {
 public:
  TS_CLASSE(TServicesCompetencesEssai, TObjetInterfacable)
  TS_INTERFACES(IServicePalier)
  explicit TServicesCompetencesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The table is given a copy, so whatever it does to the record it receives stays out of the
  // caller's model. Creation leaves no entry in Appels.
  void CreerSurModele(TypePalier& p, uint32_t& n) override {
    TypePalier r = p;
    n = B->XiPalier()->CreerArticle(r);
  }
  // Works on a copy for the same reason as CreerSurModele, and is not noted in Appels either.
  void Modifier(uint32_t n, TypePalier& p) override {
    TypePalier r = p;
    B->XiPalier()->Modifier(n, r);
  }
  // Takes three writes. With a at rank 1 and c at rank 2, a goes to INT32_MIN, c takes 1, then a
  // takes 2, so no two records share a rank at any step. It relies on no level holding INT32_MIN
  // already. When a and c are the same record, it ends with the rank it had.
  void EchangerOrdre(uint32_t a, uint32_t c) override {
    Appels.push_back("EchangerOrdre");
    TypePalier x, y;
    B->XiPalier()->Lire(a, x);
    B->XiPalier()->Lire(c, y);
    // Through a free rank: a rank is unique.
    const int32_t LOrdreA = x.Ordre;
    x.Ordre = INT32_MIN;
    B->XiPalier()->Modifier(a, x);
    // Changes only the copy in memory. The record of a keeps the free rank until c has been
    // rewritten, since y still holds its old rank in the table.
    x.Ordre = y.Ordre;
    y.Ordre = LOrdreA;
    B->XiPalier()->Modifier(c, y);
    B->XiPalier()->Modifier(a, x);
  }
  // Notes one entry however many elements and relations go with the level. The entry lands in
  // Appels, not in the journal shared by the lower services.
  void Supprimer(uint32_t n) override {
    Appels.push_back("Supprimer palier");
    SupprimerPalierEssai(B, n);
  }
  TBaseXiSco* B;
  std::vector<std::string> Appels;
};

// Pillar service without any journal: a test checks its effect by reading the table, not by
// looking for a noted call.
class TServicePilierEssai : public TObjetInterfacable,
                            public TNonApplicable_IServicePilierDeCompetence {
 public:
  TS_CLASSE(TServicePilierEssai, TObjetInterfacable)
  TS_INTERFACES(IServicePilierDeCompetence)
  explicit TServicePilierEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Creer(const UString& l, const UString& lc, const UString& c, int32_t o,
             const TypeOrigineCreationPilier& g, bool x, uint32_t& n) override {
    // Starts from a default record, so a field that is not among the parameters keeps the default
    // of the type.
    TypePilierDeCompetence r;
    r.Libelle = l;
    r.LibelleCourt = lc;
    r.Code = c;
    r.Ordre = o;
    r.OrigineCreation = g;
    r.DepuisXML = x;
    n = B->XiPilierDeCompetence()->CreerArticle(r);
  }
  // Shared read, change and rewrite behind the four single-field methods. The whole record is read
  // first because Modifier takes a whole record: starting from an empty one would wipe the other
  // fields. The function runs before the return, so the callers' lambdas may capture their
  // arguments by reference.
  template <class F>
  void ChangerPilier(uint32_t n, F f) {
    TypePilierDeCompetence r;
    B->XiPilierDeCompetence()->Lire(n, r);
    f(r);
    B->XiPilierDeCompetence()->Modifier(n, r);
  }
  void ModifierCode(uint32_t n, const UString& v) override {
    ChangerPilier(n, [&](TypePilierDeCompetence& r) { r.Code = v; });
  }
  void ModifierLibelle(uint32_t n, const UString& v) override {
    ChangerPilier(n, [&](TypePilierDeCompetence& r) { r.Libelle = v; });
  }
  void ModifierLibelleCourt(uint32_t n, const UString& v) override {
    ChangerPilier(n, [&](TypePilierDeCompetence& r) { r.LibelleCourt = v; });
  }
  // Writes the rank as given, with no exchange: moving a pillar to a rank held by another one is
  // not resolved here, unlike EchangerOrdre for levels.
  void ModifierOrdre(uint32_t n, int32_t v) override {
    ChangerPilier(n, [&](TypePilierDeCompetence& r) { r.Ordre = v; });
  }
  void Supprimer(uint32_t n) override { SupprimerPilierEssai(B, n); }
  TBaseXiSco* B;
};

// The services below the pillars: straight to the tables, the changes that
// matter noted in one journal.
class TServiceRelationEssai : public TObjetInterfacable,
                              public TNonApplicable_IServiceRelationPalierPilierDeCompetence {
 public:
  TS_CLASSE(TServiceRelationEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPalierPilierDeCompetence)
  TServiceRelationEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  // Asks the base for the table at each call instead of keeping a pointer, so the service holds no
  // table of its own.
  TXiRelationPalierPilierDeCompetence* T() const { return B->XiRelationPalierPilierDeCompetence(); }
  // The entry carries the new value, for example "AvecSousItems 1" when the flag is switched on.
  // It is pushed before the record is read, so the journal shows the request even if the read or
  // the write then throws.
  void ModifierAvecSousItems(uint32_t n, bool v) override {
    J->push_back(std::string("AvecSousItems ") + (v ? "1" : "0"));
    TypeRelationPalierPilierDeCompetence r;
    T()->LireExistant(n, r);
    r.AvecSousItems = v;
    T()->Modifier(n, r);
  }
  void ModifierAvecValidationDomaine(uint32_t, bool) override {}
  void Creer(uint32_t p, uint32_t c, bool l, bool a, bool v, const UString& bo, bool x,
             const UString& lpc, const UString& nt, int32_t o, uint32_t& n) override {
    TypeRelationPalierPilierDeCompetence r;
    r.NumeroPalier = p;
    r.NumeroPilierDeCompetence = c;
    r.LectureSeule = l;
    r.AvecSousItems = a;
    r.AvecValidationDomaine = v;
    r.ReferenceBO = bo;
    r.DepuisXML = x;
    r.IdLPC = lpc;
    r.CodeNOTANET = nt;
    r.OrdreDansPalier = o;
    n = T()->CreerArticle(r);
  }
  // Rewrites the record without an entry, so a flag changed this way does not appear in the
  // journal as it does through ModifierAvecSousItems.
  void Modifier(uint32_t n, TypeRelationPalierPilierDeCompetence& r) override {
    T()->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->push_back("Supprimer relation");
    T()->Supprimer(n);
  }
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

class TServiceElementEssai : public TObjetInterfacable,
                             public TNonApplicable_IServiceElementPilierDeCompetence {
 public:
  TS_CLASSE(TServiceElementEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceElementPilierDeCompetence)
  TServiceElementEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  TXiElementPilierDeCompetence* T() const { return B->XiElementPilierDeCompetence(); }
  void CreerSurModele(TypeElementPilierDeCompetence& r, uint32_t& n) override {
    n = T()->CreerArticle(r);
  }
  // Moves the element to another level by rewriting its level number alone. Its pillar and the
  // competences below it are untouched, and no relation between level and pillar is created or
  // removed here.
  void ModifierPalier(uint32_t n, uint32_t p) override {
    J->push_back("ModifierPalier");
    TypeElementPilierDeCompetence r;
    T()->LireExistant(n, r);
    r.NumeroPalier = p;
    T()->Modifier(n, r);
  }
  void ModifierLibelle(uint32_t n, const UString& l) override {
    TypeElementPilierDeCompetence r;
    T()->LireExistant(n, r);
    r.Libelle = l;
    T()->Modifier(n, r);
  }
  // An element with two competences gives one entry, "Supprimer element": the cascade calls the
  // helpers, not TServiceCompetenceEssai, which would add its own entries.
  void Supprimer(uint32_t n) override {
    J->push_back("Supprimer element");
    SupprimerElementEssai(B, n);
  }
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

class TServiceCompetenceEssai : public TObjetInterfacable,
                                public TNonApplicable_IServiceCompetence {
 public:
  TS_CLASSE(TServiceCompetenceEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCompetence)
  TServiceCompetenceEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  TXiCompetence* T() const { return B->XiCompetence(); }
  void Creer(uint32_t, int32_t, const UString&, const UString&, bool, uint32_t&) override {}
  // Noted, unlike CreerSurModele below, so a test can tell a rewritten competence from a newly
  // created one.
  void ModifierSurModele(uint32_t n, TypeCompetence& r) override {
    J->push_back("ModifierSurModele");
    T()->Modifier(n, r);
  }
  void CreerSurModele(TypeCompetence& r, uint32_t& n) override { n = T()->CreerArticle(r); }
  void Supprimer(uint32_t n) override {
    J->push_back("Supprimer competence");
    SupprimerCompetenceEssai(B, n);
  }
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

class TServiceSousItemEssai : public TObjetInterfacable, public TNonApplicable_IServiceSousItem {
 public:
  TS_CLASSE(TServiceSousItemEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSousItem)
  TServiceSousItemEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  TXiSousItem* T() const { return B->XiSousItem(); }
  void Modifier(uint32_t n, TypeSousItem& r) override { T()->Modifier(n, r); }
  void ModifierLibelle(uint32_t, const UString&) override {}
  void CreerSurModele(TypeSousItem& r, uint32_t& n) override { n = T()->CreerArticle(r); }
  // Nothing hangs below a sub-item, so the table is called without a helper.
  void Supprimer(uint32_t n) override {
    J->push_back("Supprimer sous-item");
    T()->Supprimer(n);
  }
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

class TServicesCompetencesBase {
 public:
  // The members are built before this body runs, so each service already exists when it is
  // registered. The list goes to the base last, once it is complete.
  explicit TServicesCompetencesBase(TBaseXiSco* ABase) : B(ABase) {
    Inscrire<IServicePalier>(Paliers.get());
    Inscrire<IServicePilierDeCompetence>(Piliers.get());
    Inscrire<IServiceRelationPalierPilierDeCompetence>(Relations.get());
    Inscrire<IServiceElementPilierDeCompetence>(Elements.get());
    Inscrire<IServiceCompetence>(Competences.get());
    Inscrire<IServiceSousItem>(SousItems.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
  }
  // The base holds a plain pointer to Proxies, so it is cleared before the members are destroyed.
  // It is set to null, not to an earlier list, so two of these objects must not overlap on one
  // base. The base must still exist at this point.
  ~TServicesCompetencesBase() { TSetupBaseXi::SetListeProxies(B, nullptr); }
  // A copy would share services that write to the first object's Journal, and its destructor would
  // clear the list of a base still in use.
  TServicesCompetencesBase(const TServicesCompetencesBase&) = delete;
  TServicesCompetencesBase& operator=(const TServicesCompetencesBase&) = delete;

  // The declaration order matters: the initialisers below read B and take the address of Journal.
  // Members are destroyed in reverse, so Journal is still there while the services and proxies are
  // released.
  TBaseXiSco* B;
  std::vector<std::string> Journal;
  IPtr<TServicesCompetencesEssai> Paliers = Nouveau<TServicesCompetencesEssai>(B);
  IPtr<TServicePilierEssai> Piliers = Nouveau<TServicePilierEssai>(B);
  IPtr<TServiceRelationEssai> Relations = Nouveau<TServiceRelationEssai>(B, &Journal);
  IPtr<TServiceElementEssai> Elements = Nouveau<TServiceElementEssai>(B, &Journal);
  IPtr<TServiceCompetenceEssai> Competences = Nouveau<TServiceCompetenceEssai>(B, &Journal);
  IPtr<TServiceSousItemEssai> SousItems = Nouveau<TServiceSousItemEssai>(B, &Journal);
  TListeProxiesServicesInvocables Proxies;

 private:
  // The interface is named explicitly at the call: it supplies the IID the proxy is registered
  // under and converts the service pointer to that interface before it is wrapped.
  template <class I>
  void Inscrire(I* AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyCompetencesEssai>(I::IID);
    p->SetService(IPtr<IInterface>(AService));
    Proxies.AjouterProxy(p);
  }
};

}  // namespace tessaron::essai
