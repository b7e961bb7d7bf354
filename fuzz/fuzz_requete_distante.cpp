// Fuzz target: a remote request from another process, decoded and served by
// an interlocutor whose own list holds the proxy-exchange service, a service
// with texts and arrays, and a service over a small base whose parameters
// are article numbers (Idents on the wire), (genre, number) pairs and whole
// records. The peer chooses the list, the service, the method and the bytes:
// a request may be refused with the system's exceptions, never crash, leak,
// overrun or change the base. A request that starts with "COUR" goes, after
// those four bytes, to a second interlocutor that serves the remote course
// services and the classes, class-history, partitions, class parts', groups'
// and national groups' services (none carrying anything out) behind a channel that grants the
// right to modify only: their parameters are decoded and their declared
// rights checked. A request that starts with "VIES" goes to a third one
// whose list holds every declared service of a school base, the
// school-life services among them and the later ones as they are declared,
// carried out for real over that base, behind the same channel.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "fuzz/ServicesFuzz.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/InterlocuteurDistant.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ClasseHistorique.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_GestionImportation.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_ParenteCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceNebrix.h"

using namespace tessaron;

namespace {

// Small service that carries one parameter of each shape: a text, a counter passed both ways, an
// array of integers, an array of texts, an output text and a 64-bit result. It keeps no state, so
// a reply depends on the request alone.
class TServiceFuzz : public TServiceInvocable, public virtual IServiceFuzz {
 public:
  TS_CLASSE(TServiceFuzz, TServiceInvocable)
  TS_INTERFACES(IServiceFuzz)
  using TServiceInvocable::TServiceInvocable;
  // ASortie is the text followed by the names with no separator, and the result is the sum of the
  // values. With "a", names "b" and "c", values 2 and 3 and a counter of 7, it gives "abc", 5 and
  // 8.
  int64_t Traiter(const UString& ATexte, int32_t& ACompteur, std::span<const int32_t> AValeurs,
                  const std::vector<UString>& ANoms, UString& ASortie) override {
    ASortie = ATexte;
    for (const auto& n : ANoms) ASortie += n;
    // The sum is held on 64 bits because the peer chooses the values: two values of 2147483647
    // already make 4294967294, which an int32_t cannot hold.
    int64_t r = 0;
    for (int32_t v : AValeurs) r += v;
    // The addition is done unsigned so that a counter of 2147483647 wraps to -2147483648. A signed
    // addition would overflow there, which is undefined behaviour, and the peer can send that
    // value.
    ACompteur = static_cast<int32_t>(static_cast<uint32_t>(ACompteur) + 1u);
    return r;
  }

 protected:
  // No serialiser is added to the interface's description here, unlike in TServiceArticlesFuzz:
  // these parameters are plain values that need no table to be read.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceFuzz>(),
                                                           false, KTousTypesDeClient));
  }
};

// Classes 6A (Ident 1, article 1), 5A (Ident 3, article 3) and 4E (Ident 4,
// article 2, in place of 6B deleted), and a pupil of 5A (Ident 1).
struct TBaseFuzz {
  // The order matters: Net is built over Xi, so Xi comes first, and the rows are created once both
  // exist. Notifications is a member, hence already constructed when its address is handed over.
  TBaseFuzz() {
    Xi = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<essai::TNetBaseNB>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()),
        &Notifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    // Numbers given to 6A, 6B and 5A in that order, that is 1, 2 and 3. They are kept so that 6B
    // can be deleted by its number.
    uint32_t LNumeros[3] = {};
    const char16_t* LNoms[] = {u"6A", u"6B", u"5A"};
    for (int k = 0; k < 3; ++k) {
      essai::TypeClasseNB c;
      c.Nom = LNoms[k];
      LNumeros[k] = Xi->Classes->CreerArticle(c);
    }
    // Deleting 6B frees article 2, which 4E then takes with a new Ident, 4. From there on Ident
    // and article number differ for one class, and Ident 2 names a deleted one, so a decoder that
    // mixed up the two would reach the wrong row.
    Xi->Classes->Supprimer(LNumeros[1]);
    essai::TypeClasseNB c;
    c.Nom = u"4E";
    Xi->Classes->CreerArticle(c);
    essai::TypeEleveNB x;
    x.Nom = u"Léa";
    // This is the article number of 5A, the third class created, and not an Ident. It has to
    // follow any change to the order of creation above.
    x.NumeroClasse = 3;
    Xi->Eleves->CreerArticle(x);
  }
  // Net goes first because it was built on Xi. Xi is a plain pointer that nothing else here
  // releases, hence the explicit Detruire.
  ~TBaseFuzz() {
    Net = nullptr;
    Xi->Detruire();
  }
  // Declared before Net, which is given its address: members are destroyed in reverse order, so it
  // outlives Net in every case.
  TGestionnaireInvocateursMultiples Notifications;
  essai::TBaseNBXi* Xi;
  IPtr<essai::TNetBaseNB> Net;
};

// Service over the rows of TBaseFuzz. Its methods only hand back what they receive; the work under
// test is the conversion done around them by the serialisers declared in DeclarerProxies.
class TServiceArticlesFuzz : public TServiceNebrix, public virtual IServiceArticlesFuzz {
 public:
  TS_CLASSE(TServiceArticlesFuzz, TServiceNebrix)
  TS_INTERFACES(IServiceArticlesFuzz)
  TServiceArticlesFuzz(TListeProxiesServicesInvocables* AListe, TBaseFuzz& ABase)
      : TServiceNebrix(AListe, ABase.Net.get(), ABase.Xi), FBaseFuzz(ABase) {}
  // Both the parameter and the result have a serialiser on the classes. For 4E the wire carries
  // Ident 4, the method sees article 2, and the result leaves as Ident 4 again.
  uint32_t NumeroClasse(uint32_t ANumero) override { return ANumero; }
  // The genre is unused in the body: it serves the decoding of ANumero. The result has no
  // serialiser declared, so it is not turned back into an Ident as that of NumeroClasse is.
  uint32_t NumeroParGenre(uint8_t, uint32_t ANumero) override { return ANumero; }
  void CopierClasse(const TypeClasseNB& AClasse, TypeClasseNB& ACopie) override {
    ACopie = AClasse;
  }

 protected:
  // The serialisers are attached to the description by method and parameter name, so these texts
  // must match the interface exactly. They are declared before the proxy is made from that same
  // description.
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceArticlesFuzz>();
    // Candidate tables for a number that comes with a genre: classes, then pupils, then an entry
    // without a table.
    TXiClientServeur_* LTables[] = {FBaseFuzz.Xi->Classes, FBaseFuzz.Xi->Eleves, nullptr};
    DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"ANumero",
                                       FBaseFuzz.Xi->Classes);
    DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"Result",
                                       FBaseFuzz.Xi->Classes);
    // ANumero cannot be read alone: the same number may name a class or a pupil, so its serialiser
    // is also told which parameter holds the genre.
    DeclarerSerialisateurNumeroEtGenreArticle(LInfo.get(), u"NumeroParGenre", u"ANumero", 2,
                                              LTables, u"AGenre");
    // AClasse is read from the peer and ACopie written back to it, so declaring both takes a whole
    // record through decoding and encoding in one call.
    DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"AClasse", FBaseFuzz.Xi->Classes);
    DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"ACopie", FBaseFuzz.Xi->Classes);
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }

 private:
  // Only a reference: the base belongs to the static in TInterlocuteurFuzz::Base, which outlives
  // the service.
  TBaseFuzz& FBaseFuzz;
};

// Interlocutor for requests without a marker. It sets no authorisation object, unlike the two
// others, and is the only one to set a serialisation context itself.
class TInterlocuteurFuzz : public TInterlocuteurDistant {
 public:
  TInterlocuteurFuzz() : TInterlocuteurDistant(0) {
    // The list and the invokers' manager must exist before the services, whose constructors
    // receive raw pointers to them. The pointers returned by Nouveau are not kept: the services
    // are reached through the list.
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
    Nouveau<TServiceGestionProxies>(FListeProxies.get(), FGestInvocateursCS.get());
    Nouveau<TServiceFuzz>(FListeProxies.get());
    Nouveau<TServiceArticlesFuzz>(FListeProxies.get(), Base());
    // The context is built on the Net of the same base as the articles service, so that Idents are
    // resolved against the rows that service works on.
    FContexte = Nouveau<TContexteSerialisationNetBase>(Base().Net.get());
  }
  // The list is emptied in the destructor's body, while the list and the manager that the services
  // were given are still alive; the inherited members are destroyed only afterwards.
  ~TInterlocuteurFuzz() override { FListeProxies->Vider(); }
  // Only the receiving side is exercised: nothing is sent, and the reply passed in is left as it
  // was.
  void EnvoyerEtAttendre(TypeOctets&&, uint32_t, TypeOctets&, bool) override {}
  static TBaseFuzz& Base() {
    // Built during the construction of the first interlocutor, so it is complete before the static
    // that holds that interlocutor and is destroyed after it.
    static TBaseFuzz LBase;
    return LBase;
  }
};

// Gathers the timetable and class services without writing any of their methods: the bodies come
// from the TNonApplicable_ bases. What is exercised is the decoding of the parameters and the
// check of rights that come before a body.
class TServicesCoursFuzz
    : public TServiceInvocable,
      public TNonApplicable_IServiceCoursBasNiveau,
      public TNonApplicable_IServiceCoursLocal,
      public TNonApplicable_IServiceCoursDirect,
      public TNonApplicable_IServiceCorrectionCoursDirect,
      public TNonApplicable_IServiceCoursComplexe,
      public TNonApplicable_IServiceGestionImportation,
      public TNonApplicable_IServicePlacementCoursDirect,
      public TNonApplicable_IServiceParenteCoursDirect,
      public TNonApplicable_IServiceRessourceCoursDirect,
      public TNonApplicable_IServiceAlternance,
      public TNonApplicable_IServiceAnnulationCoursDirect,
      public TNonApplicable_IServiceContrainteMatiereClasse,
      public TNonApplicable_IServiceSubstitutDirect,
      public TNonApplicable_IServiceInfosDemandeRemplacement,
      public TNonApplicable_IServiceModificationRessource,
      public TNonApplicable_IServiceRelationCoursEtiquette,
      public TNonApplicable_IServiceRelationCoursSubstitut,
      public TNonApplicable_IServiceRelationConseilCoursMaintenu,
      public TNonApplicable_IServiceRelationPeriodeNotationClasse,
      public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier,
      public TNonApplicable_IServiceClasse,
      public TNonApplicable_IServiceClasseHistorique,
      public TNonApplicable_IServicePartition,
      public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TServicesCoursFuzz, TServiceInvocable)
  TS_INTERFACES(IServiceCoursBasNiveau, IServiceCoursLocal, IServiceCoursDirect,
                IServiceCorrectionCoursDirect, IServiceCoursComplexe, IServiceGestionImportation,
                IServicePlacementCoursDirect, IServiceParenteCoursDirect,
                IServiceRessourceCoursDirect, IServiceAlternance, IServiceAnnulationCoursDirect,
                IServiceContrainteMatiereClasse, IServiceSubstitutDirect,
                IServiceInfosDemandeRemplacement, IServiceModificationRessource,
                IServiceRelationCoursEtiquette, IServiceRelationCoursSubstitut,
                IServiceRelationConseilCoursMaintenu, IServiceRelationPeriodeNotationClasse,
                IServiceRelationAlternancePeriodeCalendrierCalendrier, IServiceClasse,
                IServiceClasseHistorique, IServicePartition, IServicePartieDeClasse)
  using TServiceInvocable::TServiceInvocable;

 protected:
  // Each proxy is made from its interface's identifier alone. A service has to be in this list for
  // a request to reach it through this interlocutor.
  void DeclarerProxies() override {
    for (const TGUID& g : {IServiceCoursBasNiveau::IID,
                           IServiceCoursLocal::IID,
                           IServiceCoursDirect::IID,
                           IServiceCorrectionCoursDirect::IID,
                           IServiceCoursComplexe::IID,
                           IServiceGestionImportation::IID,
                           IServicePlacementCoursDirect::IID,
                           IServiceParenteCoursDirect::IID,
                           IServiceRessourceCoursDirect::IID,
                           IServiceAlternance::IID,
                           IServiceAnnulationCoursDirect::IID,
                           IServiceContrainteMatiereClasse::IID,
                           IServiceSubstitutDirect::IID,
                           IServiceInfosDemandeRemplacement::IID,
                           IServiceModificationRessource::IID,
                           IServiceRelationCoursEtiquette::IID,
                           IServiceRelationCoursSubstitut::IID,
                           IServiceRelationConseilCoursMaintenu::IID,
                           IServiceRelationPeriodeNotationClasse::IID,
                           IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
                           IServiceClasse::IID,
                           IServiceClasseHistorique::IID,
                           IServicePartition::IID,
                           IServicePartieDeClasse::IID,
                           IServiceGroupe::IID,
                           IServiceGroupeGEP::IID,
                           IServiceHabillageCoursDirect::IID})
      RecenserProxy(CreerProxyServiceCours(g));
  }
};

// The channel of a user who may modify the base but not administer it.
class TDroitsModificateurFuzz : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TDroitsModificateurFuzz, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  TDroitsModificateurFuzz() : TObjetInterfacable(true) {}
  // The service, the proxy and the method number are ignored: the name of the right decides alone.
  // The comparison is exact, so any other name, the empty one included, is refused.
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Base.Modifier";
  }
};

class TInterlocuteurCoursFuzz : public TInterlocuteurDistant {
 public:
  // No base stands behind these services, and no serialisation context is set. The authorisation
  // object is what lets declared rights be both granted and refused.
  TInterlocuteurCoursFuzz() : TInterlocuteurDistant(0) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
    Nouveau<TServicesCoursFuzz>(FListeProxies.get());
    SetAutorisationInvocation(Nouveau<TDroitsModificateurFuzz>());
  }
  ~TInterlocuteurCoursFuzz() override { FListeProxies->Vider(); }
  void EnvoyerEtAttendre(TypeOctets&&, uint32_t, TypeOctets&, bool) override {}
};

// The services of a school base (an empty new one) in its container, on
// this interlocutor as the base's own list: every service the program
// registers, later ones included, is reached unchanged.
class TInterlocuteurVieScolaireFuzz : public TInterlocuteurDistant {
 public:
  // The base is created and initialised empty before the list of proxies, which is built over it.
  // The base then receives a raw pointer to that list, which this object keeps owning.
  TInterlocuteurVieScolaireFuzz() : TInterlocuteurDistant(0), FBase(CreerNonCompte<TBaseXiSco>()) {
    FBase->InitialiserBaseVide();
    FListeProxies = std::make_unique<TProxiesServicesLocauxSco>(FBase, nullptr);
    FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
    TSetupBaseXi::SetListeProxies(FBase, FListeProxies.get());
    SetAutorisationInvocation(Nouveau<TDroitsModificateurFuzz>());
  }
  // The order undoes the constructor: the base first lets go of the list, the list is emptied
  // while the base still exists, and the base is destroyed last, once no service in the list can
  // use it.
  ~TInterlocuteurVieScolaireFuzz() override {
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
    FListeProxies->Vider();
    FBase->Detruire();
  }
  void EnvoyerEtAttendre(TypeOctets&&, uint32_t, TypeOctets&, bool) override {}

 private:
  // Owned by this object through a plain pointer, and released only by Detruire in the destructor.
  TBaseXiSco* FBase;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  // All three interlocutors are built at the first input, whatever its marker, and serve every
  // later one. What a "VIES" request changes in its base therefore stays for the next inputs, and
  // a result may depend on those that came before.
  static IPtr<IInterlocuteurDistant> LServeur = Nouveau<TInterlocuteurFuzz>();
  static IPtr<IInterlocuteurDistant> LCours = Nouveau<TInterlocuteurCoursFuzz>();
  static IPtr<IInterlocuteurDistant> LVieScolaire = Nouveau<TInterlocuteurVieScolaireFuzz>();
  TypeOctets LReponse;
  // The size is tested first because memcmp reads four bytes: an input of three bytes, "COU", goes
  // whole to the first interlocutor.
  const bool LVersCours = ATaille >= 4 && std::memcmp(AOctets, "COUR", 4) == 0;
  const bool LVersVieScolaire = ATaille >= 4 && std::memcmp(AOctets, "VIES", 4) == 0;
  // Only the system's exceptions count as a refusal. Any other exception leaves the function and
  // stops the run, which is how it gets noticed.
  try {
    // The marker is cut off before decoding: "COUR" followed by two bytes gives a request of two
    // bytes, and "COUR" alone an empty one.
    if (LVersCours)
      LCours->TraiterRequete(TypeOctets(AOctets + 4, AOctets + ATaille), LReponse);
    else if (LVersVieScolaire)
      LVieScolaire->TraiterRequete(TypeOctets(AOctets + 4, AOctets + ATaille), LReponse);
    else
      LServeur->TraiterRequete(TypeOctets(AOctets, AOctets + ATaille), LReponse);
  } catch (const Exception&) {
  }
  // Zero is returned after a refusal too, so the fuzzer may keep refused inputs in its corpus and
  // mutate them further.
  return 0;
}
