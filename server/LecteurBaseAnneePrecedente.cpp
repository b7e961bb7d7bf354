// The stored base of a previous year read into a throw-away auxiliary base,
// from a file of the private temporary folder.
#include "server/LecteurBaseAnneePrecedente.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CvDirectory.h"
#include "school/files/FluxNetBase.h"
#include "school/files/InstanciateurBase.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/UtilitaireParametresBase.h"
#include "server/ServicesAdministrationServeur.h"

namespace tessaron {

namespace {

// A folder of the private temporary folder holding the stored base as a
// file, removed with everything the reading left in it. Its name carries the
// process's id ("bap-<pid>-<guid>"): the user's other processes share the
// folder.
class TDossierLecteurBap {
 public:
  explicit TDossierLecteurBap(const TMemoryStream& AFlux) {
    const UString LDossier = RepertoireTemporairePrive() + u"/bap-" +
                             U(std::to_string(::getpid())) + u"-" + NouveauGUID().VersTexte();
    if (SystemeFichiers().CreerDossier(VersUtf8(LDossier), 0700) != 0)
      throw EOSError(u"Dossier temporaire impossible : " + TexteErreurSysteme(errno));
    FDossier = LDossier;
    FFichier = FDossier + u"/AnneePrecedente.kiv";
    TDescripteurFichier f(SystemeFichiers().Ouvrir(
        VersUtf8(FFichier), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!f.Valide() || !EcrireTout(f.Get(), AFlux.Octets().data(), AFlux.Octets().size()) ||
        f.Fermer() != 0) {
      const UString LErreur = TexteErreurSysteme(errno);
      Supprimer();
      throw EWriteError(u"Ecriture impossible (" + FFichier + u") : " + LErreur);
    }
  }
  ~TDossierLecteurBap() { Supprimer(); }
  TDossierLecteurBap(const TDossierLecteurBap&) = delete;
  TDossierLecteurBap& operator=(const TDossierLecteurBap&) = delete;
  const UString& Fichier() const { return FFichier; }

 private:
  void Supprimer() {
    if (FDossier.empty()) return;
    try {
      TDirectory::Delete(FDossier, true);
    } catch (const Exception&) {
      // Left in the private temporary folder.
    }
    FDossier.clear();
  }
  UString FDossier;
  UString FFichier;
};

// The auxiliary base, a school base whatever the instanciator.
class TBaseLecteurBap : public TUtilitaireParametresBase {
 public:
  using TUtilitaireParametresBase::TUtilitaireParametresBase;
  UString GetStrCarteIdentite() override { return {}; }
};

}  // namespace

TLecteurBaseAnneePrecedenteSco::TLecteurBaseAnneePrecedenteSco(
    IPtr<IInstanciateurBase> AInstanciateur, IPtr<IInfosAnneeScolaire> AInfosAnnee)
    : TObjetInterfacable(true),
      FInstanciateur(std::move(AInstanciateur)),
      FInfosAnnee(std::move(AInfosAnnee)) {}

TLecteurBaseAnneePrecedenteSco::~TLecteurBaseAnneePrecedenteSco() = default;

void TLecteurBaseAnneePrecedenteSco::LireBase(TMemoryStream& AFlux, TDateTime& ADateDebut,
                                              TDateTime& ADateFin) {
  // Read from a file of its own: the file's layout and version come from
  // its header, as for any base file.
  TDossierLecteurBap LDossier(AFlux);
  TBaseLecteurBap LAuxiliaire(LDossier.Fichier(),
                              FInstanciateur ? FInstanciateur : InstanciateurBaseAuxiliaire());
  TNetBase* LBase = LAuxiliaire.NetBase();
  if (!LBase) throw EInvalidOperation(u"Aucune base auxiliaire");
  {
    IPtr<IErreur> e;
    LBase->LireBaseDepuisFichiers(LDossier.Fichier(), {GOF_LectureSeule}, e, nullptr, nullptr, {},
                                  nullptr);
    if (flux_net_base::ContientErreurs(e)) throw EExceptionLectureFichier(e);
  }

  TDateTime LDebut = 0, LFin = 0;
  if (FInfosAnnee) FInfosAnnee->GetDatesAnneeScolaire(LBase->GetBaseXi(), LDebut, LFin);

  // Read from an older stored form: written again as the running version
  // writes it.
  if (LBase->GetVersionFichier() != LBase->GetVersion()) {
    TMemoryStream LNouvelle;
    IPtr<IErreur> e;
    LBase->EcrireDansFlux(&LNouvelle, nullptr, e);
    if (e) throw EExceptionEcritureFichier(e);
    AFlux.Clear();
    AFlux.Octets() = std::move(LNouvelle.Octets());
  }
  AFlux.SetPosition(0);
  ADateDebut = LDebut;
  ADateFin = LFin;
}

}  // namespace tessaron
