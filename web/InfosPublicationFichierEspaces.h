// The records of the web file catalogue: one published file (its relative
// path, extension, URL form and protected checksum text) and, for the
// console's catalogue, its command, group, number, media, progression,
// spaces and whether it is served unminified.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "web/Type_GenreCommandeFichierInternet.h"

namespace tessaron {

// The spaces of the web application, by number (the console's is 0).
using TypeGenresEspace = TEnsemble<uint8_t, 0, 255>;

struct IEstUnFichierJsCss : public virtual IInterface {
  TS_INTERFACE(IEstUnFichierJsCss, "{5194AF60-3DA8-4BA8-B4FA-C21D8888D595}");
  // A ".js" or ".css" file of the space AEspace.
  virtual bool EstUnFichierJsCss(uint8_t AEspace) = 0;
};

// A marker: a file of the web root.
struct IEstUnFichierWwwroot : public virtual IInterface {
  TS_INTERFACE(IEstUnFichierWwwroot, "{F89D570B-C5F8-4E6C-BA57-D245CD9CD209}");
};

class TInfosPublicationFichierServeurHttp : public TObjetInterfacable {
 public:
  TS_CLASSE(TInfosPublicationFichierServeurHttp, TObjetInterfacable)
  // ANomUrl, when not empty, gives the URL form instead of ANom.
  TInfosPublicationFichierServeurHttp(UStringView ANom, UString ACRC, UStringView ANomUrl = {});

  // The declared name, every "/" made "\".
  const UString& CheminRelatif() const { return FCheminRelatif; }
  // Lower case, with its dot (".js").
  const UString& Extension() const { return FExtension; }
  // Every "\" made "/", lower case.
  const UString& Url() const { return FUrl; }
  // The `CRC` attribute: 64 hexadecimal digits, or empty.
  const UString& CRC() const { return FCRC; }

 private:
  UString FCheminRelatif;
  UString FExtension;
  UString FUrl;
  UString FCRC;
};

class TInfosPublicationFichierEspaces : public TInfosPublicationFichierServeurHttp,
                                        public IEstUnFichierJsCss,
                                        public IEstUnFichierWwwroot {
 public:
  TS_CLASSE(TInfosPublicationFichierEspaces, TInfosPublicationFichierServeurHttp)
  TS_INTERFACES(IEstUnFichierJsCss, IEstUnFichierWwwroot)
  using TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp;

  bool EstUnFichierJsCss(uint8_t AEspace) override;
  bool EstUnFichierJsOuCss() const { return Extension() == u".js" || Extension() == u".css"; }

  TypeGenreCommandeFichierInternet Commande = CommandeFichierInternet_Ignorer;
  UString Regroupement;
  int32_t Numero = 0;  // declaration order, from 1
  UString Media;
  UString Progression;
  TypeGenresEspace GenresEspace;
  bool IgnorerOffuscation = false;
};

}  // namespace tessaron
