// The test kit of the structure services: a small school base with every
// service declared in the program and recording doubles in place of the
// services of later subsystems (each call noted in a journal, one call made
// to fail on demand), and a remote caller per rights level that reaches a
// declared service over the real dispatch (Idents decoded, rights checked
// before the operation runs).
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {
namespace essai_structure {

// The calls the doubles received, in order; a call named in Echecs raises.
struct TJournal {
  // The entries are plain text, one per call, and tests compare them whole or by prefix. Changing
  // the wording of an entry in a double therefore changes what tests must expect and what they
  // must name in Echecs.
  std::vector<std::string> Appels;
  // The match is on the complete text, arguments included. An entry is not used up when it raises:
  // the same call fails again until the test removes it.
  std::set<std::string> Echecs;
  void Noter(const std::string& AAppel) {
    // The entry is added before the exception, so a call that failed is still in the journal and a
    // test can see how far the service went.
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé par le double");
  }
  // The calls that begin with APrefixe.
  std::vector<std::string> De(const std::string& APrefixe) const {
    // The prefix is not a whole name: "PersonnelRessource.Supprimer" also gathers the entries of
    // SupprimerTableau. Add the space that follows the name to keep to one method. Order and
    // duplicates are preserved.
    std::vector<std::string> r;
    for (const std::string& a : Appels)
      if (a.starts_with(APrefixe)) r.push_back(a);
    return r;
  }
};

// Base of the doubles: it gives them the tables they write to and the journal they note in. Each
// double adds one service interface and overrides the methods its tests need.
class TDouble : public TObjetInterfacable {
 public:
  TS_CLASSE(TDouble, TObjetInterfacable)
  TDouble(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
  // Both pointers are borrowed, neither is freed here. The base and the journal have to outlive
  // the doubles, which TEcoleEssai ensures by emptying its list of proxies first.
  TBaseXiSco* B;
  TJournal* J;
};

// Levels: created and written in the table, as the service will.
class TNiveauxEssai : public TDouble, public TNonApplicable_IServiceNiveau {
 public:
  TS_CLASSE(TNiveauxEssai, TDouble)
  TS_INTERFACES(IServiceNiveau)
  using TDouble::TDouble;
  // The entry carries the label, not the number, since the number does not exist yet at that
  // point. It goes back through ANumeroCree once the row is written.
  void Creer(const UString& ALibelle, uint32_t& ANumeroCree) override {
    J->Noter("Niveau.Creer " + VersUtf8(ALibelle));
    TypeNiveau r;
    // The defaults are laid down before the label, otherwise they could wipe it out.
    B->XiNiveau()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    ANumeroCree = B->XiNiveau()->CreerArticle(r);
  }
  // The entry shows the creation origin as an integer, the field that ties a level to a predefined
  // one; a changed label does not show in it.
  void Modifier(uint32_t n, TypeNiveau& r) override {
    J->Noter("Niveau.Modifier " + N(n) + " " + std::to_string(int(r.OrigineCreation)));
    B->XiNiveau()->Modifier(n, r);
  }
};

// Only the change of report layout reaches the table here. The other calls are noted and leave the
// rows as they were, so their effect can be checked in the journal alone.
class TPeriodesClasseEssai : public TDouble,
                             public TNonApplicable_IServiceRelationPeriodeNotationClasse {
 public:
  TS_CLASSE(TPeriodesClasseEssai, TDouble)
  TS_INTERFACES(IServiceRelationPeriodeNotationClasse)
  using TDouble::TDouble;
  // The entry gives both numbers received, in the order of the parameters. The answer 0 says that
  // no row was made.
  void Creer(uint32_t p, uint32_t k, uint32_t& ANumeroCree) override {
    J->Noter("Periode.Creer " + N(p) + " " + N(k));
    ANumeroCree = 0;
  }
  // The flag is left out of the entry, as are the dates in the next methods: a test sees which row
  // was aimed at, but not the value asked for.
  void ModifierNoteCloture(uint32_t n, bool) override {
    J->Noter("Periode.ModifierNoteCloture " + N(n));
  }
  void ModifierApprCloture(uint32_t n, bool) override {
    J->Noter("Periode.ModifierApprCloture " + N(n));
  }
  void ModifierDateClotureVS(uint32_t n, TDateTime) override {
    J->Noter("Periode.ModifierDateClotureVS " + N(n));
  }
  void ModifierDateReleve(uint32_t n, TDateTime) override {
    J->Noter("Periode.ModifierDateReleve " + N(n));
  }
  void ModifierDateBulletin(uint32_t n, TDateTime) override {
    J->Noter("Periode.ModifierDateBulletin " + N(n));
  }
  // Written in the table, as the service does: a row whose marks or
  // appreciations are closed keeps its layout.
  void ModifierBulletin(uint32_t n, uint32_t ABulletin) override {
    J->Noter("Periode.ModifierBulletin " + N(n) + " " + N(ABulletin));
    TypeRelationPeriodeNotationClasse r;
    // The read comes first in the condition because it fills r, whose two closing flags are tested
    // next. A row that is missing, or closed on either side, is left alone without an error, yet
    // the call has already been noted.
    if (!B->XiRelationPeriodeNotationClasse()->Lire(n, r) || r.NoteCloturee || r.AppCloturee)
      return;
    r.NumeroBulletin = ABulletin;
    B->XiRelationPeriodeNotationClasse()->Modifier(n, r);
  }
};

// History entries: moved in the table, as the service will.
class THistoriqueEssai : public TDouble, public TNonApplicable_IServiceHistorique {
 public:
  TS_CLASSE(THistoriqueEssai, TDouble)
  TS_INTERFACES(IServiceHistorique)
  using TDouble::TDouble;
  // The kind of class and its number change together, since the number only has meaning with its
  // kind. The kind is not part of the entry, so a test that cares about it reads the row.
  void ModifierNumeroClasse(uint32_t n, const TypeGenreClasseHistorique& g, uint32_t k) override {
    J->Noter("Historique.ModifierNumeroClasse " + N(n) + " " + N(k));
    TypeHistorique r;
    // The row is read whole before the change so that the fields not concerned are written back
    // unchanged; the two methods further down do the same.
    B->XiHistorique()->LireExistant(n, r);
    r.GenreClasseHistorique = g;
    r.NumeroClasse = k;
    B->XiHistorique()->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Historique.Supprimer " + N(n));
    B->XiHistorique()->Supprimer(n);
  }
  // Here the entry holds all that was asked, the row and its new value, so the journal is enough
  // to check the call.
  void ModifierNumeroMetaMatiere(uint32_t n, uint32_t v) override {
    J->Noter("Historique.ModifierNumeroMetaMatiere " + N(n) + " " + N(v));
    TypeHistorique r;
    B->XiHistorique()->LireExistant(n, r);
    r.NumeroMetaMatiere = v;
    B->XiHistorique()->Modifier(n, r);
  }
  void ModifierNumeroNiveau(uint32_t n, uint32_t v) override {
    J->Noter("Historique.ModifierNumeroNiveau " + N(n) + " " + N(v));
    TypeHistorique r;
    B->XiHistorique()->LireExistant(n, r);
    r.NumeroNiveau = v;
    B->XiHistorique()->Modifier(n, r);
  }
};

// No method of this double touches a table: the rows a test has prepared are still there after a
// deletion, and the journal is the only trace of it.
class TPersonnelRessourceEssai : public TDouble,
                                 public TNonApplicable_IServiceRelationPersonnelRessource {
 public:
  TS_CLASSE(TPersonnelRessourceEssai, TDouble)
  TS_INTERFACES(IServiceRelationPersonnelRessource)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override { J->Noter("PersonnelRessource.Supprimer " + N(n)); }
  // The entry gives how many rows were passed, not which ones: three relations give
  // "PersonnelRessource.SupprimerTableau 3". A null result stands for no failure.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("PersonnelRessource.SupprimerTableau " + N(static_cast<uint32_t>(t.size())));
    return nullptr;
  }
  // The kind of resource is left out of the entry, and 0 is answered because no relation is
  // created.
  void Creer(uint32_t p, const TypeGenreRessource&, uint32_t k, uint32_t& ANumeroCree) override {
    J->Noter("PersonnelRessource.Creer " + N(p) + " " + N(k));
    ANumeroCree = 0;
  }
};

// All three calls act on the table as well as on the journal, so a test can check either one.
class TOrientationsEleveEssai : public TDouble, public TNonApplicable_IServiceOrientationEleve {
 public:
  TS_CLASSE(TOrientationsEleveEssai, TDouble)
  TS_INTERFACES(IServiceOrientationEleve)
  using TDouble::TDouble;
  // The record r goes to the table as the caller sent it; the entry names only the row.
  void Modifier(uint32_t n, TypeOrientationEleve& r) override {
    J->Noter("OrientationEleve.Modifier " + N(n));
    B->XiOrientationEleve()->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("OrientationEleve.Supprimer " + N(n));
    B->XiOrientationEleve()->Supprimer(n);
  }
  // Only the zone is replaced in the row read back. The entry shows it after the row's number.
  void ModifierZone(uint32_t n, uint32_t z) override {
    J->Noter("OrientationEleve.ModifierZone " + N(n) + " " + N(z));
    TypeOrientationEleve r = B->XiOrientationEleve()->Article(n);
    r.NumeroZone = z;
    B->XiOrientationEleve()->Modifier(n, r);
  }
};

// The array calls for pupils. They report no failure per pupil: they raise as a whole when named
// in Echecs, and otherwise answer null.
class TElevesEssai : public TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesEssai, TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierNumeroFiliereTableau(std::span<const uint32_t> AEleves, uint32_t AFiliere,
                                               const TypeOptionOperationTableau&) override {
    // The pupils follow the stream number one by one: stream 5 for pupils 8 and 9 gives
    // "Eleve.ModifierNumeroFiliereTableau 5 8 9". Unlike its neighbours, this call leaves the
    // pupils' rows alone.
    std::string s = "Eleve.ModifierNumeroFiliereTableau " + N(AFiliere);
    for (uint32_t e : AEleves) s += " " + N(e);
    J->Noter(s);
    return nullptr;
  }
  IPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t> AEleves, uint32_t AExamen,
                                                const TypeOptionOperationTableau&) override {
    // Count first, then exam: two pupils moved to exam 6 give an entry ending in "2 6". Which
    // pupils they were has to be checked in the table.
    J->Noter("Eleve.ModifierExamenScolaireTableau " + N(uint32_t(AEleves.size())) + " " +
             N(AExamen));
    for (uint32_t n : AEleves) {
      TypeEleve e;
      B->XiEleve()->LireExistant(n, e);
      e.NumeroExamenScolaire = AExamen;
      B->XiEleve()->Modifier(n, e);
    }
    return nullptr;
  }
  // Same path as for the exam: one entry for the whole call, then each row read, changed in one
  // field and written back.
  IPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> AEleves, uint32_t ACivilite,
                                          const TypeOptionOperationTableau&) override {
    J->Noter("Eleve.ModifierCiviliteTableau " + N(uint32_t(AEleves.size())) + " " + N(ACivilite));
    for (uint32_t n : AEleves) {
      TypeEleve e;
      B->XiEleve()->LireExistant(n, e);
      e.NumeroCivilite = ACivilite;
      B->XiEleve()->Modifier(n, e);
    }
    return nullptr;
  }
  IPtr<IResultat> ModifierPaysNationaliteTableau(std::span<const uint32_t> AEleves, uint32_t APays,
                                                 const TypeOptionOperationTableau&) override {
    J->Noter("Eleve.ModifierPaysNationaliteTableau " + N(uint32_t(AEleves.size())) + " " +
             N(APays));
    // The nationality and the country of birth sit in the same nested record. The helper below
    // does the reading and writing; the lambda only says which of the two fields changes.
    Naissance(AEleves, [&](TypeInfoNaissance& i) { i.NumeroPaysNat = APays; });
    return nullptr;
  }
  IPtr<IResultat> ModifierPaysNaissanceTableau(std::span<const uint32_t> AEleves, uint32_t APays,
                                               const TypeOptionOperationTableau&) override {
    J->Noter("Eleve.ModifierPaysNaissanceTableau " + N(uint32_t(AEleves.size())) + " " + N(APays));
    Naissance(AEleves, [&](TypeInfoNaissance& i) { i.NumeroPaysNaissance = APays; });
    return nullptr;
  }

 private:
  template <class F>
  void Naissance(std::span<const uint32_t> AEleves, F&& AChanger) {
    // The full row is read for each pupil, so changing one field of the birth record keeps the
    // rest of that record and of the pupil. An empty list writes nothing.
    for (uint32_t n : AEleves) {
      TypeEleve e;
      B->XiEleve()->LireExistant(n, e);
      AChanger(e.InfoNaissance);
      B->XiEleve()->Modifier(n, e);
    }
  }
};

// Yearly appreciations: each call is noted and then carried out on the table, so a raised call
// leaves its row as it was.
class TAppreciationsAnnuellesEssai : public TDouble,
                                     public TNonApplicable_IServiceAppreciationAnnuelle {
 public:
  TS_CLASSE(TAppreciationsAnnuellesEssai, TDouble)
  TS_INTERFACES(IServiceAppreciationAnnuelle)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypeAppreciationAnnuelle& r) override {
    J->Noter("AppreciationAnnuelle.Modifier " + N(n));
    B->XiAppreciationAnnuelle()->Modifier(n, r);
  }
  // The new label is part of the entry, converted to UTF-8; the expected string in a test must be
  // in UTF-8 too.
  void ModifierLibelle(uint32_t n, const UString& ALibelle) override {
    J->Noter("AppreciationAnnuelle.ModifierLibelle " + N(n) + " " + VersUtf8(ALibelle));
    TypeAppreciationAnnuelle r = B->XiAppreciationAnnuelle()->Article(n);
    r.Libelle = ALibelle;
    B->XiAppreciationAnnuelle()->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("AppreciationAnnuelle.Supprimer " + N(n));
    B->XiAppreciationAnnuelle()->Supprimer(n);
  }
};

// A local proxy of a double: only in-process calls reach it.
class TProxyDouble : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDouble, TProxyServiceInvocable)
  explicit TProxyDouble(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  // Nothing ever comes back through this proxy as bytes, as the empty Invoquer below shows.
  bool AucunParametreEnSortie() override { return true; }
  // A serialised call does no work and writes no answer. The double is reached only through the
  // service pointer that the proxy holds, by callers in the same process.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

template <class I, class S>
void InscrireDouble(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                    TJournal* AJournal) {
  // The first proxy recorded for an interface stays. That lets the doubles be registered after the
  // declared services without covering them, and makes a repeated registration a no-op.
  if (AListe->ProxyRecense(I::IID)) return;
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(ABase, AJournal)));
  AListe->AjouterProxy(p);
}

// The double in the place of whatever serves I, a declared service included.
template <class I, class S>
void SubstituerDouble(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                      TJournal* AJournal) {
  // No check for an existing proxy here, in contrast with InscrireDouble: the new one is set for
  // the interface whatever the list held.
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(ABase, AJournal)));
  AListe->SetProxy(I::IID, p);
}

// The doubles of the services that the classes service calls and that
// later subsystems build.
inline void InscrireDoublesClasses(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                                   TJournal* AJournal) {
  // This runs after the declared services have been created. If one of these interfaces becomes a
  // declared service, its double is skipped from then on without any message, and tests that rely
  // on its journal entries must use SubstituerDouble.
  InscrireDouble<IServiceNiveau, TNiveauxEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceRelationPeriodeNotationClasse, TPeriodesClasseEssai>(AListe, ABase,
                                                                              AJournal);
  InscrireDouble<IServiceHistorique, THistoriqueEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceRelationPersonnelRessource, TPersonnelRessourceEssai>(AListe, ABase,
                                                                               AJournal);
  InscrireDouble<IServiceOrientationEleve, TOrientationsEleveEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceEleve, TElevesEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceAppreciationAnnuelle, TAppreciationsAnnuellesEssai>(AListe, ABase,
                                                                             AJournal);
}

// What a class needs before it is created: a principal establishment and
// the standard report layout, with the default header they name.
inline void PreparerClasses(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs) {
  // The base's default header, which new layouts name.
  if (ABase->XiEntete()->NumeroEnteteParDefaut() == 0) {
    // Each of the three parts is made only when the base lacks it, so calling this twice does not
    // add a second header, establishment or layout.
    TypeEntete e;
    ABase->XiEntete()->ValeursParDefaut(e);
    const uint32_t n = ARefs.Creer(ABase->XiEntete(), e);
    // Creating the row is not enough: it must also be named as the default, or the test above
    // would still find 0 the next time.
    ABase->XiEntete()->SetNumeroEnteteParDefaut(n);
    ARefs.Utiliser(ABase->XiEntete(), n);
  }
  // Both are the rows the records of the test share.
  if (ABase->XiEtablissementBase()->GetNumeroEtablissementPrincipal() == 0) {
    TypeEtablissementBase e;
    ABase->XiEtablissementBase()->ValeursParDefaut(e);
    // No setter is called for the principal establishment, as is done for the header and the
    // layout: its rank marks it.
    e.Rang = Et_Principal;
    ARefs.Utiliser(ABase->XiEtablissementBase(), ARefs.Creer(ABase->XiEtablissementBase(), e));
  }
  if (ABase->XiMaquetteReleve()->NumeroReleveStandard() == 0) {
    // The layout comes last because it names the default header, which therefore has to exist
    // already.
    TypeMaquetteReleve m;
    ABase->XiMaquetteReleve()->ValeursParDefaut(m);
    const uint32_t n = ARefs.Creer(ABase->XiMaquetteReleve(), m);
    ABase->XiMaquetteReleve()->SetNumeroReleveStandard(n);
    ARefs.Utiliser(ABase->XiMaquetteReleve(), n);
  }
}

// The default contract that national records take.
inline void PreparerContratParDefaut(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs) {
  // A base that already has a default contract keeps it, which makes the call repeatable.
  if (ABase->XiContrat()->NumeroContratParDefaut() != 0) return;
  TypeContrat c;
  ABase->XiContrat()->ValeursParDefaut(c);
  const uint32_t n = ARefs.Creer(ABase->XiContrat(), c);
  // The contract is created, then declared the default, then given to Refs as the one to share;
  // the last two steps need the number from the first.
  ABase->XiContrat()->SetNumeroContratParDefaut(n);
  ARefs.Utiliser(ABase->XiContrat(), n);
}

// The kinds of connection, by what the data server grants them.
enum class TConnexion { Consultation, Modification, Administrateur };

// Stands for the connection's side of the rights check: it is asked for each call with the right
// that the operation requires, and answers from the kind of connection alone, whatever the service
// or method.
class TCanalEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalEssai(TConnexion AConnexion) : TObjetInterfacable(true), FConnexion(AConnexion) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    if (ADroit == u"Lecture") return true;
    // The comparison relies on the order of TConnexion, from the least to the most powerful. An
    // administrator passes here too, while a Modification connection passes this test and fails
    // the next. Inserting a new kind in the enumeration shifts what each line grants.
    if (ADroit == u"Base.Modifier") return FConnexion >= TConnexion::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FConnexion >= TConnexion::Administrateur;
    // A right not listed above is refused to all connections, administrators included, so an
    // operation that requires a new right needs a line here.
    return false;
  }

 private:
  TConnexion FConnexion;
};

// A small school: the declared services on the base's list, the doubles,
// what classes need, the predefined levels.
class TEcoleEssai {
 public:
  // The order counts: the base learns its list of services, the declared services enter it, the
  // doubles fill the gaps left, and only then are the rows created.
  TEcoleEssai() {
    // The base is given the address of the list, not a copy, so services added later are visible
    // through it. The destructor takes this address back.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    InscrireDoublesClasses(&Proxies, &*Base, &Journal);
    PreparerClasses(&*Base, Refs);
    PreparerContratParDefaut(&*Base, Refs);
    // The levels are written straight to the table and not through the level service, so the
    // journal is still empty when a test begins.
    for (TypeOrigineCreationNiveau o :
         {OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE,
          OCN_Pre_TERMINALE, OCN_Pre_ULIS}) {
      TypeNiveau r;
      Base->XiNiveau()->ValeursParDefaut(r);
      r.OrigineCreation = o;
      // The label is the letter N followed by the origin's integer value, which keeps the eight
      // labels distinct.
      r.Libelle = u"N" + U(std::to_string(int(o)));
      Base->XiNiveau()->CreerArticle(r);
    }
  }
  ~TEcoleEssai() {
    // The base lets go of the list before it is emptied. The emptying is done here and not left to
    // the members' destruction, because the journal, declared last, goes first and the doubles in
    // the list still point to it.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // A copy would share nothing but addresses: the base points to this object's list and the
  // doubles point to this object's base and journal.
  TEcoleEssai(const TEcoleEssai&) = delete;
  TEcoleEssai& operator=(const TEcoleEssai&) = delete;

  template <class I>
  IPtr<I> Service() {
    // Gives back whatever the list holds for I, be it a real service or a double.
    return Proxies.GetService<I>();
  }
  // Finds one of the levels created by the constructor from its predefined origin, so tests need
  // not know the row numbers.
  uint32_t Niveau(TypeOrigineCreationNiveau AOrigine) {
    return Base->XiNiveau()->GetNumeroStd(AOrigine);
  }

  // Members are destroyed in reverse order, so the base, declared first, outlives the list, the
  // references and the journal that work with it. Keep it first.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TJournal Journal;
};

// A client of the service of interface I declared by ADeclaration, over a
// loopback dispatch whose connection has the rights of AConnexion. Numbers
// cross as Idents: give it GetIdent(n). ADeclarer gives the client's
// description the serialisers a real client receives with it (a number and
// its genre).
template <class I>
class TAppelantDistant {
 public:
  TAppelantDistant(TEcoleEssai& AEcole, const TDeclarationService& ADeclaration,
                   TConnexion AConnexion,
                   const std::function<void(IInfoServiceInvocable*)>& ADeclarer = {}) {
    // The two ends are joined both ways: requests go from client to server and answers come back.
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    // The service is created on the server end's own list but over the school's base. What a
    // remote call writes can therefore be read directly in AEcole, whose own list is left as it
    // was.
    Nouveau<TServiceDeclare>(FServeur->GetListeProxies(), nullptr, &*AEcole.Base, ADeclaration);
    FServeur->SetAutorisationInvocation(Nouveau<TCanalEssai>(AConnexion));
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<I>();
    // The description must be completed before the proxy is built from it just below. With no
    // function given, it is used as it stands.
    if (ADeclarer) ADeclarer(&*LInfo);
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient);
    // From here each call on the proxy is serialised, sent from the client end and looked up in
    // the server end's own list, where the rights are checked.
    FProxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
  }
  ~TAppelantDistant() {
    // The sending side is cut first, then the rights and the services on the other end are
    // released. The school must still exist at this point, since the services of the list work on
    // its base.
    FProxy->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->GetListeProxies()->Vider();
  }
  TAppelantDistant(const TAppelantDistant&) = delete;
  TAppelantDistant& operator=(const TAppelantDistant&) = delete;
  // Lets a test write the remote call like a local one, as in c->Operation(...). The temporary
  // pointer lives until the end of the full expression.
  IPtr<I> operator->() const { return As<I>(FProxy); }

 private:
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TProxyGeneriqueServiceInvocable> FProxy;
};

// A client of the hand-written service S (interface I) made on its own
// list, over a loopback dispatch whose connection has the rights of
// AConnexion: the service's own proxy decodes and runs each call.
template <class I, class S>
class TAppelantServicePropre {
 public:
  // Differs from TAppelantDistant in what serves the calls: S is constructed directly, with no
  // declaration and no extra serialisers for the client's description. Rights and transport are
  // the same.
  TAppelantServicePropre(TEcoleEssai& AEcole, TConnexion AConnexion) {
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    // The object isn't kept: by being constructed with the list it makes itself available there,
    // and the calls find it through that list.
    Nouveau<S>(FServeur->GetListeProxies(), nullptr, &*AEcole.Base);
    // Each caller has its own channel, so two callers with different rights can work on the same
    // school in one test.
    FServeur->SetAutorisationInvocation(Nouveau<TCanalEssai>(AConnexion));
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<I>(), false,
                                                      KTousTypesDeClient);
    FProxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
  }
  ~TAppelantServicePropre() {
    FProxy->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    // Emptying the list drops the service while the base given to it is still alive, provided the
    // caller was declared after the school, as a local variable of the test is.
    FServeur->GetListeProxies()->Vider();
  }
  TAppelantServicePropre(const TAppelantServicePropre&) = delete;
  TAppelantServicePropre& operator=(const TAppelantServicePropre&) = delete;
  IPtr<I> operator->() const { return As<I>(FProxy); }

 private:
  // The client end is also held by the invoker inside the proxy, which the destructor removes
  // before these members go.
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TProxyGeneriqueServiceInvocable> FProxy;
};

}  // namespace essai_structure
}  // namespace tessaron
