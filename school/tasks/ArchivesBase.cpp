/*
 * Turns calls on three small interfaces into runs of the archive classes, and turns failures
 * reported by counter or by return value into exceptions for the restoring callers. The builder
 * and the single-archive extractor are reached through factory functions, while the base-file
 * extractors are one object placed in the extension dictionary. Registration and removal come in
 * pairs: what EnregistrerArchivesBase sets, SupprimerArchivesBase clears.
 */
#include "school/tasks/ArchivesBase.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/archives/RessourcesArchives.h"
#include "school/base/BaseXiSco.h"
#include "school/files/AuxSWGestionFichierBaseCustomSco.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "school/tasks/TacheArchivageCP.h"

namespace tessaron {

namespace {

// The kinds restored from a hosting archive.
const TypeFichiersAnnexesArchives KAnnexesHebergementAB = {
    FAA_Photos,          FAA_LettresTypes,      FAA_CourriersArchives,
    FAA_DocumentsJoints, FAA_InternetCategorie, FAA_QCM};

// Holds no state: the archive class is created for one call and destroyed at its end.
class TConstructeurArchiveBaseAB : public TObjetInterfacable,
                                   public virtual IConstructeurArchiveBase {
 public:
  TS_CLASSE(TConstructeurArchiveBaseAB, TObjetInterfacable)
  TS_INTERFACES(IConstructeurArchiveBase)
  TConstructeurArchiveBaseAB() : TObjetInterfacable(true) {}
  void LancerConstruction(TBaseXi* ABase, const UString& ACheminBase, int32_t AOptions,
                          const UString& AChemin) override {
    // AOptions carries the annex kinds as a bit set, so its values must follow the numbering of
    // the TypeFichiersAnnexesArchives members.
    const TypeFichiersAnnexesArchives f =
        TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(static_cast<uint32_t>(AOptions));
    // A null base, or one of another type, gives null here; the archive is then built from the
    // path ACheminBase instead of from the loaded base.
    auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
    auto c = LBase ? std::make_unique<TConstructeurArchiveBaseComplete>(LBase, f, ACheminBase)
                   : std::make_unique<TConstructeurArchiveBaseComplete>(ACheminBase, f, 0);
    c->LancerConstruction(AChemin);
  }
};

class TExtracteurArchiveBaseAB : public TObjetInterfacable, public virtual IExtracteurArchiveBase {
 public:
  TS_CLASSE(TExtracteurArchiveBaseAB, TObjetInterfacable)
  TS_INTERFACES(IExtracteurArchiveBase)
  TExtracteurArchiveBaseAB() : TObjetInterfacable(true) {}
  UString Extraire(const UString& AArchive, const UString& ARepertoire, int32_t /*AOptions*/,
                   const UString& ANom, const UString& AExtension) override {
    // Silent mode is set before the extraction, and a failure reaches the caller as an exception
    // carrying the extractor's last error.
    auto f = Nouveau<TInstanciateurExtracteurArchiveBaseComplete>();
    f->SetSilencieux();
    // Handed over by address, so it has to live until the extraction returns.
    TConstructeurDescriptifAncienneBaseCompactee LAncien(AExtension);
    // A working copy that the extraction receives and that is read again afterwards for the
    // result; ANom itself stays as the caller gave it and decides below which form of the name is
    // returned.
    UString LNom = ANom;
    if (!f->ExtraireArchiveBase(AArchive, ARepertoire, nullptr, AExtension, false, &LAncien, LNom,
                                AExtension))
      throw Exception(f->DerniereErreur());
    // The archive's own name: without its extension, as the caller joins it.
    return ANom.empty() ? TPath::ChangeFileExt(TPath::ExtractFileName(LNom), u"") : LNom;
  }
};

// The two restoring methods share Restaurer, while SimulerExtraction stops after the trial run and
// AnalyserArchiveHebergement works on a stream.
class TExtracteursArchivesBaseAB : public TObjetInterfacable,
                                   public virtual IExtracteursArchivesBase {
 public:
  TS_CLASSE(TExtracteursArchivesBaseAB, TObjetInterfacable)
  TS_INTERFACES(IExtracteursArchivesBase)
  TExtracteursArchivesBaseAB() : TObjetInterfacable(true) {}

  UString ExtraireArchiveBaseComplete(const UString& AArchive,
                                      const UString& ADestination) override {
    // Declared before the extractor that keeps its address during the run, so it is destroyed
    // after it.
    TConstructeurDescriptifAncienneBaseCompactee LAncien(u".kiv");
    TExtracteurArchiveBaseComplete x(ADestination, &LAncien, u"", u"", {});
    Restaurer(x, AArchive, ADestination);
    return x.NomBaseExtraite();
  }
  // Unlike the complete base, a hosting archive is given no descriptor of a former base, but an
  // explicit list of annex kinds to restore.
  UString ExtraireArchiveHebergement(const UString& AArchive,
                                     const UString& ADestination) override {
    TExtracteurArchiveHebergement x(false, nullptr, u"", u"", KAnnexesHebergementAB, ADestination);
    Restaurer(x, AArchive, ADestination);
    return x.NomBaseExtraite();
  }
  void SimulerExtraction(const UString& AArchive, const UString& ADestination,
                         bool AHebergement) override {
    TConstructeurDescriptifAncienneBaseCompactee LAncien(u".kiv");
    // Both choices are held through the base type, so the simulation and the failure report below
    // are written once. LAncien is used by the second choice and stands outside the expression
    // because the extractor outlives it.
    std::unique_ptr<TExtracteurArchiveBaseComplete> x =
        AHebergement ? std::make_unique<TExtracteurArchiveHebergement>(
                           false, nullptr, u"", u"", KAnnexesHebergementAB, ADestination)
                     : std::make_unique<TExtracteurArchiveBaseComplete>(
                           ADestination, &LAncien, u"", u"", TypeFichiersAnnexesArchives{});
    x->SimulerExtraction(AArchive);
    // The entry that would fail, rather than the folder of the simulation.
    if (x->NombreEchecs() > 0)
      throw Exception(x->DerniereErreur().empty()
                          ? Format(RS_ARCDecompactageImpossible, {ADestination})
                          : x->DerniereErreur());
  }
  // No annex kinds and no destination folder are given. The extractor receives the identifier of
  // the base in service, or 0 when there is none to compare with.
  void AnalyserArchiveHebergement(TStream& AFlux, bool ABaseChargee) override {
    TExtracteurArchiveHebergement x(ABaseChargee, nullptr, u"", u"", {}, u"",
                                    IdentificateurBaseEnService());
    x.Extraire(AFlux, true);
  }

 private:
  // Simulated first: nothing is written unless every entry can be.
  static void Restaurer(TExtracteurArchive& x, const UString& AArchive,
                        const UString& ADestination) {
    // The count is read twice. A failure in the simulation skips the extraction and falls through
    // to the exception; a failure during the extraction itself raises the same exception.
    x.SimulerExtraction(AArchive);
    if (x.NombreEchecs() == 0) x.Extraire(AArchive);
    if (x.NombreEchecs() > 0) throw Exception(Format(RS_ARCDecompactageImpossible, {ADestination}));
  }
  static uint32_t IdentificateurBaseEnService() {
    IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
    // The list may be absent, position 0 may hold no loaded base, or the base may be of another
    // type; each case ends in null and so in the identifier 0.
    auto* b = l && l->BaseChargee(0) ? dynamic_cast<TBaseXiSco*>(l->GetBaseXi(0)) : nullptr;
    return b && b->ParametresPropriete() ? b->ParametresPropriete()->GetIdentificateurBase() : 0;
  }
};

}  // namespace

// Also used as a plain function pointer by DefinirFabriquesArchivesBase, so its signature must
// stay that of the factory.
IPtr<IConstructeurArchiveBase> CreerConstructeurArchiveBaseComplete() {
  return Nouveau<TConstructeurArchiveBaseAB>();
}
IPtr<IExtracteurArchiveBase> CreerExtracteurArchiveBaseComplete() {
  return Nouveau<TExtracteurArchiveBaseAB>();
}
IPtr<IExtracteursArchivesBase> CreerExtracteursArchivesBase() {
  return Nouveau<TExtracteursArchivesBaseAB>();
}

void DefinirFabriquesArchivesBase() {
  DefinirFabriqueConstructeurArchive(&CreerConstructeurArchiveBaseComplete);
  DefinirFabriqueExtracteurArchive(&CreerExtracteurArchiveBaseComplete);
}

// Null pointers take the factories out; objects already handed out are held by their own IPtr.
void RetirerFabriquesArchivesBase() {
  DefinirFabriqueConstructeurArchive(nullptr);
  DefinirFabriqueExtracteurArchive(nullptr);
}

// The factories are stored as functions and create objects on demand, whereas the extractors
// object is created here, once per registration.
void EnregistrerArchivesBase() {
  DefinirFabriquesArchivesBase();
  TSingletonDictionnaireExtensions::AjouterExtension(IExtracteursArchivesBase::IID,
                                                     CreerExtracteursArchivesBase());
}

// Removal goes by the interface identifier, which must be the one used at registration.
void SupprimerArchivesBase() {
  RetirerFabriquesArchivesBase();
  TSingletonDictionnaireExtensions::SupprimerExtension(IExtracteursArchivesBase::IID);
}

}  // namespace tessaron
