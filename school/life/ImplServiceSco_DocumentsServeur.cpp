// The retrievals of the documents' files by clients, each the second
// interface of its document service (IServiceDocJointEleveServeur,
// IServiceDocJointEtablissementServeur, IServiceDocumentJointServeur): the content read whole by
// the external-files service, which checks that the file exists and matches its record (size, MD5).
// Nothing is changed. Each method carries the special authorisations of a file stream read. Main
// thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_DocJointEtablissement.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_documents_serveur {

// What a file stream read's method description carries.
constexpr uint32_t KAutorisationsLectureDocument = 12;

// A reference to the accessor function, not to a table: the declarations below take its address
// for both their table and their link, and it yields a table only once it is given a base. One
// static declaration can therefore serve whatever base it is called with.
constexpr auto& DocumentsEleves = TableSco<&TBaseXiSco::XiDocJointEleve>;
constexpr auto& DocumentsEtablissement = TableSco<&TBaseXiSco::XiDocJointEtablissement>;

// The last step shared by the three services. AFichier is the number found in a document's
// external link, so the caller must have checked the document first; nothing is tested here. The
// stream comes back through the reference, straight into the caller's own variable.
void LireFichier(TBaseXiSco* B, uint32_t AFichier, TFluxSerialisable*& AStream) {
  ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(AFichier, AStream);
}

// Carries the single hand-written method of its service. The declaration's MethodesPropres builds
// an instance for a given base, and the object keeps nothing but that base, so no state passes
// from one call to the next.
class TDocJointEleveServeur : public TObjetInterfacable,
                              public virtual IServiceDocJointEleveServeur {
 public:
  TS_CLASSE(TDocJointEleveServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceDocJointEleveServeur)
  explicit TDocJointEleveServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void RecupererContenuSurLeClient(uint32_t ANumeroDocJointEleve,
                                   TFluxSerialisable*& AStream) override {
    // Cleared before anything can fail: if the check below raises, the caller finds a null stream
    // and not whatever its variable held before.
    AStream = nullptr;
    // Must come before Article(), whose result is used at once with no test for a missing
    // document.
    TCustomXi::VerifierArticleExiste(B->XiDocJointEleve(), ANumeroDocJointEleve, false);
    // The client gives a document number, never a file number. If document 7 has a link holding
    // file 31, the call made is GetStreamFichier(31), and the client sees neither the link nor the
    // 31.
    LireFichier(
        B, B->XiDocJointEleve()->Article(ANumeroDocJointEleve).LienExterne.NumeroFichierExterne,
        AStream);
  }

 private:
  // A plain pointer that this class does not release: the base must outlive the object.
  TBaseXiSco* B;
};

class TDocJointEtablissementServeur : public TObjetInterfacable,
                                      public virtual IServiceDocJointEtablissementServeur {
 public:
  TS_CLASSE(TDocJointEtablissementServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceDocJointEtablissementServeur)
  explicit TDocJointEtablissementServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Same path as for a pupil's document, from the document to its external link and then to the
  // stream, but the interface also wants a result object. The content travels only through
  // AStream.
  IPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocJointEtablissement,
                                       TFluxSerialisable*& AStream) override {
    AStream = nullptr;
    TXiDocJointEtablissement* t = B->XiDocJointEtablissement();
    TServiceBase::ControlerArticleModifiable(t, ANumeroDocJointEtablissement);
    LireFichier(B, t->Article(ANumeroDocJointEtablissement).LienExterne.NumeroFichierExterne,
                AStream);
    // No result object is built: once the read has returned, the filled stream is the whole
    // answer.
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

constexpr auto& DocumentsProfesseurs = TableSco<&TBaseXiSco::XiDocumentJoint>;

class TDocumentJointServeur : public TObjetInterfacable,
                              public virtual IServiceDocumentJointServeur {
 public:
  TS_CLASSE(TDocumentJointServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceDocumentJointServeur)
  explicit TDocumentJointServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocumentJoint,
                                       TFluxSerialisable*& AStream) override {
    // The stream is reset first here too, so a document number that fails the check cannot leave
    // an old pointer behind.
    AStream = nullptr;
    TCustomXi::VerifierArticleExiste(B->XiDocumentJoint(), ANumeroDocumentJoint, false);
    // The file number is taken from the document's record after the check. Swapping the two steps
    // would read the link of a document that may not exist.
    LireFichier(
        B, B->XiDocumentJoint()->Article(ANumeroDocumentJoint).LienExterne.NumeroFichierExterne,
        AStream);
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_documents_serveur

const TDeclarationService& DeclarationServiceDocJointEleveServeur() {
  using namespace service_documents_serveur;
  // Built on the first call and kept for the life of the program, so the reference returned stays
  // valid. The strings tie the entries to the method and its parameter: renaming either in the
  // interface means changing Liens and AutorisationsSpeciales here as well.
  static const TDeclarationService d{
      .Nom = u"TServiceDocJointEleveServeur",
      .Interface = IServiceDocJointEleveServeur::IID,
      .Table = &DocumentsEleves,
      .Liens = {{u"RecupererContenuSurLeClient", u"ANumeroDocJointEleve", &DocumentsEleves}},
      .AutorisationsSpeciales = {{u"RecupererContenuSurLeClient", KAutorisationsLectureDocument}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Captures nothing: the base comes in as the argument, so the static declaration holds no
        // pointer to a particular base.
        return Nouveau<TDocJointEleveServeur>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDocJointEleveServeur);

const TDeclarationService& DeclarationServiceDocJointEtablissementServeur() {
  using namespace service_documents_serveur;
  // The method's name is the same as in the teachers' document service below; the interface and
  // the table are what set the two declarations apart.
  static const TDeclarationService d{
      .Nom = u"TServiceDocJointEtablissementServeur",
      .Interface = IServiceDocJointEtablissementServeur::IID,
      .Table = &DocumentsEtablissement,
      .Liens = {{u"RecupererSurLeClient", u"ANumeroDocJointEtablissement",
                 &DocumentsEtablissement}},
      .AutorisationsSpeciales = {{u"RecupererSurLeClient", KAutorisationsLectureDocument}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TDocJointEtablissementServeur>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDocJointEtablissementServeur);

}  // namespace tessaron

namespace tessaron {

const TDeclarationService& DeclarationServiceDocumentJointServeur() {
  using namespace service_documents_serveur;
  // Relies on the accessor, the class and the authorisation constant of the namespace above, which
  // must stay declared before this function.
  static const TDeclarationService d{
      .Nom = u"TServiceDocumentJointServeur",
      .Interface = IServiceDocumentJointServeur::IID,
      .Table = &DocumentsProfesseurs,
      .Liens = {{u"RecupererSurLeClient", u"ANumeroDocumentJoint", &DocumentsProfesseurs}},
      .AutorisationsSpeciales = {{u"RecupererSurLeClient", KAutorisationsLectureDocument}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TDocumentJointServeur>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDocumentJointServeur);

}  // namespace tessaron
