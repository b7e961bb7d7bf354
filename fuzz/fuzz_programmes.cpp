// Fuzz target: the official programmes file ("Programmes.xml") as the
// program's folder would hold it: read into values (a size cap, no
// document type), listed, and imported into a progression of a school base
// with its declared services, each import rolled back after its input.
// Neither may crash, leak or overrun; a file that does not read changes
// nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "database/PorteeTransaction.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/teaching/ProgrammesXml.h"

using namespace tessaron;

namespace {

class TBaseProgrammesFuzz {
 public:
  TBaseProgrammesFuzz() : FBase(CreerNonCompte<TBaseXiSco>()) {
    FBase->InitialiserBaseVide();
    TSetupBaseXi::SetListeProxies(FBase, &FProxies);
    CreerServicesDeclares(&FProxies, nullptr, FBase);
    FFichier = VersUtf8(RepertoireTemporairePrive()) + "/programmes-fuzz-" +
               std::to_string(::getpid()) + ".xml";
    FichierProgrammesEssai() = DepuisUtf8(FFichier);
    InstallerGestionnaireAnomalie([](const UString&) {});
    TypeNiveau n;
    FBase->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = u"Sixième";
    FNiveau = FRefs.Creer(FBase->XiNiveau(), n);
    TypeMatiere m;
    FBase->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MATHS";
    m.Libelle = u"Mathématiques";
    TypeProgression p;
    FBase->XiProgression()->ValeursParDefaut(p);
    p.Titre = u"Progression";
    p.NumeroNiveau = FNiveau;
    p.NumeroMatiere = FRefs.Creer(FBase->XiMatiere(), m);
    FProgression = FRefs.Creer(FBase->XiProgression(), p);
    TypeProfesseur t;
    FBase->XiProfesseur()->ValeursParDefaut(t);
    t.Nom = u"PROF";
    FProfesseur = FRefs.Creer(FBase->XiProfesseur(), t);
  }
  void Ajouter(std::string_view AOctets) {
    std::ofstream(FFichier, std::ios::binary | std::ios::trunc)
        .write(AOctets.data(), static_cast<std::streamsize>(AOctets.size()));
    const int32_t LAvant = FBase->XiDossierProgression()->NbArticles();
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    bool LLisible = true;
    try {
      LireProgrammes(AOctets);
    } catch (const Exception&) {
      LLisible = false;
    }
    IPtr<IServiceDossierProgression> s = FProxies.GetService<IServiceDossierProgression>();
    try {
      s->ListeNiveaux();
      for (const TypeStringMatiereProgramme& m : s->ListeMatieres(FNiveau))
        s->AjouterProgramme(FProgression, FProfesseur, FNiveau, m.Libelle);
    } catch (const Exception&) {
    }
    if (!LLisible && FBase->XiDossierProgression()->NbArticles() != LAvant) std::abort();
    LPortee.Annuler();
  }

 private:
  TBaseXiSco* FBase;
  TListeProxiesServicesInvocables FProxies;
  // The rows the records need, made once.
  TReferencesRequisesEssai FRefs;
  std::string FFichier;
  uint32_t FNiveau = 0, FProgression = 0, FProfesseur = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static TBaseProgrammesFuzz* LBase = new TBaseProgrammesFuzz();
  LBase->Ajouter(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  return 0;
}
