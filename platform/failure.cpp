#include "platform/failure.h"

#include <string>

namespace platform {
namespace {

// The system's own texts would come in the user's language, or need an installed locale.
std::string InFrench(ErrorCode error) {
  switch (CauseOf(error)) {
    case Cause::kAccessDenied:
      return "accès refusé";
    case Cause::kIsFolder:
      return "un dossier porte ce nom";
    case Cause::kInUse:
      return "fichier utilisé par un autre programme";
    case Cause::kDiskFull:
      return "espace disque insuffisant";
    case Cause::kDiskReadOnly:
      return "disque protégé en écriture";
    case Cause::kFileTooLarge:
      return "taille de fichier maximale dépassée";
    case Cause::kPathNotFound:
      return "chemin introuvable";
    case Cause::kPathTooLong:
      return "chemin trop long";
    case Cause::kDeviceFault:
      return "erreur d'entrée-sortie";
    case Cause::kOther:
      break;
  }
  return "erreur système " + std::to_string(error);
}

[[noreturn]] void Fail(const Text& what, ErrorCode error) {
  EndWithMessage(what + ToText(" : " + InFrench(error) + "."));
}

}  // namespace

void FailToWrite(const Text& path, ErrorCode error) { Fail(ToText("Impossible d'écrire ") + path, error); }

void FailToFindProgramFolder(ErrorCode error) { Fail(ToText("Impossible de trouver le dossier du programme"), error); }

void FailToLoadForm(ErrorCode error) { Fail(ToText("Impossible de créer la fenêtre"), error); }

}  // namespace platform
