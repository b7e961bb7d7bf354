// The events that the update service writes to its journal and that its
// clients read back as XML and show as text. Each event is an element whose
// attribute "metainfo" names its class (TFSSerialisationXml) and whose other
// attributes are the event's fields: texts as they stand, integers in
// decimal, Booleans "True" or "False". Reading an integer or a Boolean that
// is missing or not valid raises EConvertError and leaves the event as it
// was. Every class is declared to the meta-information registry at start-up,
// so that a reader can create any of them from its name.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/SerialisationXml.h"

namespace tessaron {

// An event of a journal: written and read as XML, shown as a text.
struct IEvenementJournal : public virtual IFSSerialisableXml {
  TS_INTERFACE(IEvenementJournal, "{F31F45F0-DE67-4F49-BD61-6D4B84B04619}");
  // The text shown in the journal.
  virtual UString GetTexteEvenement() = 0;
};

enum TypeGenreAttributEvenement : uint8_t { aeTexte, aeEntier, aeBooleen };

struct TAttributEvenementSvcMaj {
  const char16_t* Nom;
  TypeGenreAttributEvenement Genre;
};

// What an event class holds and shows: its attributes in the order written,
// its journal text and the attributes that fill the text, in order.
struct TDescriptionEvenementSvcMaj {
  std::span<const TAttributEvenementSvcMaj> Attributs;
  const TChaineRessource* Texte = nullptr;
  std::span<const char16_t* const> Arguments;
};

// The common part of the update service's events: the values of the
// attributes that the class describes, reached by attribute name.
class TEvenementSvcMaj : public TObjetSerialisable, public virtual IEvenementJournal {
 public:
  TS_CLASSE(TEvenementSvcMaj, TObjetSerialisable)
  TS_INTERFACES(IFSSerialisableXml, IEvenementJournal)
  explicit TEvenementSvcMaj(bool ALibererSurDerniereReference)
      : TObjetSerialisable(ALibererSurDerniereReference) {}

  virtual const TDescriptionEvenementSvcMaj& Description() const = 0;

  // Writes every attribute into ANoeud, in the order of the description.
  void SerialiserDansXml(pugi::xml_node ANoeud) override;
  // Reads every attribute from ANoeud: a missing text is empty; a missing or
  // invalid integer or Boolean raises EConvertError, the event unchanged.
  void DeserialiserDepuisXml(pugi::xml_node ANoeud) override;
  // The journal text filled with the attributes of the description.
  UString GetTexteEvenement() override;

  // Values by attribute name (exact). Raises EListError for a name that the
  // class does not hold or that holds another kind of value.
  UString Texte(UStringView ANom) const;
  int32_t Entier(UStringView ANom) const;
  bool Booleen(UStringView ANom) const;
  void SetTexte(UStringView ANom, UString AValeur);
  void SetEntier(UStringView ANom, int32_t AValeur);
  void SetBooleen(UStringView ANom, bool AValeur);

 private:
  struct TValeur {
    UString Texte;
    int32_t Entier = 0;
  };
  TValeur& Valeur(UStringView ANom, TypeGenreAttributEvenement AGenre);
  const TValeur& Valeur(UStringView ANom, TypeGenreAttributEvenement AGenre) const;
  // One per attribute of the description, sized at the first use.
  mutable std::vector<TValeur> FValeurs;
};

#define TS_EVENEMENT_SVCMAJ(TNom)                                    \
  class TNom : public TEvenementSvcMaj {                             \
   public:                                                           \
    TS_CLASSE(TNom, TEvenementSvcMaj)                                \
    explicit TNom(bool ALibererSurDerniereReference = true)          \
        : TEvenementSvcMaj(ALibererSurDerniereReference) {}          \
    const TDescriptionEvenementSvcMaj& Description() const override; \
  }

TS_EVENEMENT_SVCMAJ(TEvenementNouvelleVersion);
TS_EVENEMENT_SVCMAJ(TEvenementServeurOccupe);
TS_EVENEMENT_SVCMAJ(TEvenementFichierNonSigne);
TS_EVENEMENT_SVCMAJ(TEvenementFinInstallation);
TS_EVENEMENT_SVCMAJ(TEvenementDemInst);
TS_EVENEMENT_SVCMAJ(TEvenementRelServNT);
TS_EVENEMENT_SVCMAJ(TEvenementStopNT);
TS_EVENEMENT_SVCMAJ(TEvenementEchecServiceNT);
TS_EVENEMENT_SVCMAJ(TEvenementRelanProc);
TS_EVENEMENT_SVCMAJ(TEvenementEffacTele);
TS_EVENEMENT_SVCMAJ(TEvenementPathProcessus);
TS_EVENEMENT_SVCMAJ(TEvenementInstChang);
TS_EVENEMENT_SVCMAJ(TEvenementKillProc);
class TEvenementEchecKillProc : public TEvenementSvcMaj {
 public:
  TS_CLASSE(TEvenementEchecKillProc, TEvenementSvcMaj)
  explicit TEvenementEchecKillProc(bool ALibererSurDerniereReference = true)
      : TEvenementSvcMaj(ALibererSurDerniereReference) {}
  const TDescriptionEvenementSvcMaj& Description() const override;
  // The process name, then the failure of the stop in decimal.
  UString GetTexteEvenement() override;
  // The failure of the process stop; not carried by the XML form.
  uint32_t CodeEchec = 0;
};
TS_EVENEMENT_SVCMAJ(TEvenementDebutInst);
TS_EVENEMENT_SVCMAJ(TEvenementArretApp);
TS_EVENEMENT_SVCMAJ(TEvenementErrImp);
TS_EVENEMENT_SVCMAJ(TEvenementErrPre);
TS_EVENEMENT_SVCMAJ(TEvenementErrInstCreatProc);
TS_EVENEMENT_SVCMAJ(TEvenementErreurTeleIna);
TS_EVENEMENT_SVCMAJ(TEvenementTimeOut);
TS_EVENEMENT_SVCMAJ(TEvenementEnreProd);
TS_EVENEMENT_SVCMAJ(TEvenementEnreNouvInstProd);
TS_EVENEMENT_SVCMAJ(TEvenementEnreMajProd);
TS_EVENEMENT_SVCMAJ(TEvenementErrConnex);
TS_EVENEMENT_SVCMAJ(TEvenementErrNamedPipe);
TS_EVENEMENT_SVCMAJ(TEvenementErrNamedPipeMess);
// Off: "désactivation"; on at a fixed time: "mise à jour silencieuse à H:MM";
// on: "activation".
class TEvenementChangOpt : public TEvenementSvcMaj {
 public:
  TS_CLASSE(TEvenementChangOpt, TEvenementSvcMaj)
  explicit TEvenementChangOpt(bool ALibererSurDerniereReference = true)
      : TEvenementSvcMaj(ALibererSurDerniereReference) {}
  const TDescriptionEvenementSvcMaj& Description() const override;
  UString GetTexteEvenement() override;
};
TS_EVENEMENT_SVCMAJ(TEvenementMeillVers);
TS_EVENEMENT_SVCMAJ(TEvenementTraceInfo);
TS_EVENEMENT_SVCMAJ(TEvenementRefusArret);
TS_EVENEMENT_SVCMAJ(TEvenementVersionExacte);
TS_EVENEMENT_SVCMAJ(TEvenementFinTele);
TS_EVENEMENT_SVCMAJ(TEvenementDebTel);
TS_EVENEMENT_SVCMAJ(TEvenementClean);
TS_EVENEMENT_SVCMAJ(TEvenementPertInter);
TS_EVENEMENT_SVCMAJ(TEvenementFermeture);
TS_EVENEMENT_SVCMAJ(TEvenementDemarrage);
TS_EVENEMENT_SVCMAJ(TEvenementChangProx);
TS_EVENEMENT_SVCMAJ(TEvenementInterOK);
TS_EVENEMENT_SVCMAJ(TEvenementErrTele);
TS_EVENEMENT_SVCMAJ(TEvenementTypeMimeInvalid);
TS_EVENEMENT_SVCMAJ(TEvenementErrHttp);
TS_EVENEMENT_SVCMAJ(TEvenementErrConnecWinHttp);
TS_EVENEMENT_SVCMAJ(TEvenementErrSoapServeur);

}  // namespace tessaron
